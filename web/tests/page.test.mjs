// What the page shows, read back from its pixels and from the browser's accessibility
// tree: the drawings on their graduations, sharp at any density, and the names, roles
// and values a screen reader gets in every phase.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, decodePng, snapshot } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const exact = { width: 1024, height: 718 };

// The first seed (from 1) whose level-2 series opens with a Reading question.
async function readingSeed() {
  for (let seed = 1; ; ++seed) {
    const g = await openGame(browser, origin, { seed, viewport: exact });
    await g.click('level2');
    await g.click('depart');
    const game = await g.state();
    await g.context.close();
    if (!game.placing)
      return seed;
  }
}

const darkness = ([r, g, b]) => 255 - (r + g + b) / 3;

for (const ratio of [1, 2]) {
  test(`drawings on their graduations at device pixel ratio ${ratio}`, async () => {
    // 44 graduations at 92 + 20j, each tick's bar at graduationLeft + 1, A's cross centred at targetLeft + 9.5.
    const g = await openGame(browser, origin, { seed: await readingSeed(), viewport: exact, ratio });
    const { page } = g;
    await g.click('level2');
    await g.click('depart');
    const game = await g.state();
    const image = decodePng(await page.screenshot());
    // Darkness of a design pixel: its device pixels' mean.
    const dark = (x, y) => {
      let sum = 0;
      for (let dy = 0; dy < ratio; ++dy)
        for (let dx = 0; dx < ratio; ++dx)
          sum += darkness(image.pixel(x * ratio + dx, y * ratio + dy));
      return sum / (ratio * ratio);
    };
    const pointA = [game.targetLeft, game.targetLeft + 19];
    const ticks = [1, 2, 3, 4].map((a) => 171 + 200 * (a - 1) + 20 * game.shift);
    const covered = (x) => (x >= pointA[0] - 1 && x <= pointA[1] + 1) || ticks.some((t) => x >= t - 1 && x <= t + 5);
    for (let j = 0; j < 44; ++j) {
      const x = 92 + 20 * j;
      assert.ok(dark(x, 346) > 200, `graduation ${j} drawn at ${x}`);
      // Sharp: the columns beside it are clear.
      if (!covered(x - 1) && !covered(x + 1))
        assert.ok(dark(x - 1, 346) < 40 && dark(x + 1, 346) < 40, `graduation ${j} one pixel wide`);
      if (!covered(x + 10))
        assert.ok(dark(x + 10, 346) < 40, `nothing between graduations ${j} and ${j + 1}`);
    }
    for (const left of ticks) {
      assert.ok(dark(left + 1, 333) > 200, `tick bar at ${left} + 1`);
      assert.ok(dark(left - 1, 333) < 40, `clear left of the tick at ${left}`);
      assert.ok(dark(left + 5, 333) < 40, `clear right of the tick at ${left}`);
    }
    // The cross's top row (above the line): centroid of its ink.
    let weight = 0;
    let moment = 0;
    for (let x = game.targetLeft - 3; x <= game.targetLeft + 22; ++x) {
      const d = dark(x, 343);
      weight += d;
      moment += d * x;
    }
    assert.ok(Math.abs(moment / weight - (game.targetLeft + 9.5)) <= 0.25,
              `cross centre ${moment / weight} against ${game.targetLeft + 9.5}`);
    await g.context.close();
  });
}

// The accessibility tree as a screen reader gets it: role, name, value, checked.
async function tree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const seen = nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value, name: n.name?.value ?? '', value: n.value?.value === undefined ? undefined : String(n.value.value),
    checked: n.properties?.find((p) => p.name === 'checked')?.value.value,
    children: (n.childIds || []).map((id) => byId.get(id)).filter((c) => c && !c.ignored).map((c) => c.role?.value),
  }));
  return {
    all: seen,
    find: (role, name) => seen.filter((n) => n.role === role && (name === undefined || n.name === name)),
  };
}

test('names, roles and values in every phase', async () => {
  // A screen reader gets the same names, roles and values as on the desktop, in French, and nothing hidden.
  const g = await openGame(browser, origin, { viewport: exact, seed: 3 });
  const { page } = g;
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
  let t = await tree(page);
  const group = t.find('radiogroup', 'Choisissez votre niveau');
  assert.equal(group.length, 1, 'the level choice is one radio group');
  assert.deepEqual(group[0].children.filter((r) => r === 'radio').length, 3, 'holding the three levels');
  for (const caption of ['Niveau 1 : graduation en dixièmes', 'Niveau 2 : graduation en centièmes',
                         'Niveau 3 : graduation en millièmes'])
    assert.equal(t.find('radio', caption)[0]?.checked, 'false', caption);
  assert.equal(t.find('button', 'Quitter').length, 1);
  assert.equal(t.find('button', 'Nouvelle série').length, 0, 'hidden controls are not in the tree');
  assert.equal(t.find('slider').length, 0);

  await g.click('level1');
  t = await tree(page);
  assert.equal(t.find('button', 'Nouvelle série').length, 1);
  assert.equal(t.find('radiogroup').length, 0);

  await g.click('depart');
  for (let question = 0; question < 10; ++question) {
    const game = await g.state();
    t = await tree(page);
    assert.equal(t.find('image', 'droite graduée').length, 1);
    assert.equal(t.find('image', 'point A').length, 1);
    assert.equal(t.find('progressbar', 'Votre score')[0]?.value, String(game.score));
    assert.equal(t.find('button', 'Valider').length, 1);
    if (game.placing) {
      const colour = game.indicator === 'green' ? 'vert' : 'rouge';
      const slider = t.find('slider', `point A, précision : ${colour}`);
      assert.equal(slider.length, 1, 'the slider says the precision');
      assert.equal(slider[0].value, String(await g.slider()));
      assert.equal(t.find('image', `Précision : ${colour}`).length, 1);
      assert.equal(t.find('textbox').length, 0);
      // On a graduation the precision turns green, in words too.
      await page.mouse.click(...Object.values(await g.at(game.targetLeft + 30.5, 356)));
      t = await tree(page);
      assert.equal(t.find('slider', 'point A, précision : vert')[0]?.value, String(game.targetLeft + 20 - 61));
      assert.equal(t.find('image', 'Précision : vert').length, 1);
    } else {
      assert.equal(t.find('textbox', "Quelle est l'abscisse du point A ?").length, 1, 'the answer box is named by the question');
      assert.equal(t.find('slider').length, 0);
      await g.click('rep');
      await page.keyboard.type('?');
    }
    await g.click('valid');
    await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
    t = await tree(page);
    const dialog = t.find('alertdialog', 'VIRGOLANDE');
    assert.equal(dialog.length, 1, 'the message is an alert dialog');
    assert.equal(t.find('button', 'Quitter').length, 0, 'the rest of the page is out of reach');
    await g.dismiss();
    if (question < 9) {
      t = await tree(page);
      assert.equal(t.find('button', 'OK').length, 1);
      if (game.placing)
        assert.equal(t.find('image', 'point A, à la bonne place').length, 1);
      else
        assert.equal(t.find('textbox', "L'abscisse de A est :")[0]?.value, game.abscissa);
      await g.click('ok');
    } else {
      await g.click('ok');
      await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      await g.dismiss();
    }
  }
  t = await tree(page);
  assert.equal(t.find('radiogroup', 'Choisissez votre niveau').length, 1);
  assert.equal((await snapshot(page)).game.phase, 'choosingLevel');
  assert.deepEqual(g.errors, []);
  await g.context.close();
});
