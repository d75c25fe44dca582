// Placing point A: the acceptance window around the target, and every gesture a pupil's
// mouse, finger or pen makes on A, the line and the slider, in design pixels.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { serve, launch, openGame, openAtFirstQuestion, snapshot, expectedVisible, touchDrag, wrongMessage, impreciseMessage, viewports,
         chromiumOnly, byFinger }
  from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const exact = { width: 1024, height: 718 };

const gameAtFirstQuestion = (options, placing) => openAtFirstQuestion(browser, origin, options, placing);

// Moves the slider with the keyboard to an exact position.
async function sliderTo(g, position) {
  const { page } = g;
  await page.focus('#potard');
  await page.keyboard.press('Home');
  const here = await g.slider();
  // Page keys step by 2, arrows by 1.
  for (let p = here; p + 2 <= position; p += 2)
    await page.keyboard.press('PageUp');
  if ((position - here) % 2)
    await page.keyboard.press('ArrowRight');
  assert.equal(await g.slider(), position);
}

const acceptance = [
  { offset: 0, outcome: 'right' }, { offset: -1, outcome: 'right' }, { offset: 1, outcome: 'right' },
  { offset: -2, outcome: 'imprecise' }, { offset: 2, outcome: 'imprecise' },
  { offset: -20, outcome: 'wrong' }, { offset: 20, outcome: 'wrong' },
];
for (const { offset, outcome } of acceptance) {
  test(`A at ${offset > 0 ? '+' : ''}${offset} from the target is ${outcome}`, async () => {
    // Within one pixel of the target is right; two pixels off is refused as imprecise; a graduation off is wrong.
    const g = await gameAtFirstQuestion({ viewport: exact }, true);
    const { page } = g;
    const game = await g.state();
    const target = game.targetLeft - 62;
    await page.mouse.click(...Object.values(await g.at(game.targetLeft + 10 + offset, 356)));
    if (await g.slider() !== target + offset)
      await sliderTo(g, target + offset);
    const moved = await snapshot(page);
    assert.equal(moved.pointA, game.targetLeft + offset, 'point A follows the slider');
    assert.equal(moved.discGreen, outcome !== 'imprecise', 'disc');
    await g.click('valid');
    if (outcome === 'right') {
      const next = await g.state();
      assert.equal(next.question, 2);
      assert.equal(next.score, 1);
    } else {
      await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      assert.equal(await g.message(), outcome === 'wrong' ? wrongMessage : impreciseMessage);
      await g.dismiss();
      const after = await g.state();
      assert.equal(after.phase, outcome === 'wrong' ? 'correcting' : 'asking');
      assert.equal(after.score, 0);
    }
    await g.close();
  });
}

// The desktop's own table of gestures (tests/placementcases.h, written out when the tests
// are built): the page must give what the game gives the window.
const gestures = JSON.parse(readFileSync(process.env.VIRGOLANDE_GESTURES, 'utf8'));

async function gesture(g, { x, y, dx }, touch) {
  const points = [];
  for (const [px, py] of [[x, y], [x + dx / 2, y], [x + dx, y]].slice(0, dx ? 3 : 1))
    points.push(await g.at(px, py));
  if (touch) {
    await touchDrag(g.page, points);
  } else {
    await g.page.mouse.move(points[0].x, points[0].y);
    await g.page.mouse.down();
    for (const point of points.slice(1))
      await g.page.mouse.move(point.x, point.y);
    await g.page.mouse.up();
  }
}

// A finger lands on whole page pixels: the cases whose points are whole design pixels.
const whole = ({ x, y, dx }) => [x, y, dx].every(Number.isInteger);

for (const input of ['mouse', 'touch']) {
  test(`the gestures' table on A, the line and the slider, by ${input}`, { skip: input === 'touch' && chromiumOnly }, async (t) => {
    // Each press, drag and release gives the position the game gives it on the desktop, and A and the disc follow.
    const g = await gameAtFirstQuestion({ viewport: exact, touch: input === 'touch' }, true);
    for (const row of gestures.filter((row) => input === 'mouse' || whole(row))) {
      await t.test(row.name, async () => {
        await g.page.evaluate(() => document.getElementById('valid').focus());
        await sliderTo(g, row.start);
        await g.page.evaluate(() => document.getElementById('valid').focus());
        await gesture(g, row, input === 'touch');
        const seen = await snapshot(g.page);
        assert.equal(seen.slider, input === 'mouse' ? row.byMouse : row.byFinger);
        assert.equal(seen.pointA, seen.slider + 62);
        const rest = seen.slider % 20;
        assert.equal(seen.discGreen, rest <= 1 || rest === 19);
        assert.equal(seen.focused === 'potard', row.taken, 'the keyboard follows a taken press, only');
        assert.equal(seen.game.phase, 'asking');
      });
    }
    assert.deepEqual(g.errors, []);
    await g.close();
  });
}

// The design at 1, 1.25 and 2 page pixels a design pixel.
const scaled = [1, 1.25, 2].map((scale) => ({ scale, viewport: { width: 1024 * scale, height: Math.ceil(718 * scale) } }));

for (const { scale, viewport } of scaled) {
  // Only Chromium keeps a pointer's fractions of a CSS pixel (Firefox rounds them).
  test(`a press beside a graduation is on it, at x${scale}`, { skip: !Number.isInteger(scale) && chromiumOnly }, async () => {
    // One design pixel left or right of graduation 20 (x 492), a press gives the desktop's positions: 419, 420, 421;
    // a finger let go there leaves A on the graduation, 420.
    for (const touch of byFinger) {
      const g = await gameAtFirstQuestion({ viewport, touch }, true);
      for (const dx of [-1, 0, 1]) {
        await gesture(g, { x: 492 + dx, y: 360, dx: 0 }, touch);
        const seen = await snapshot(g.page);
        assert.equal(seen.slider, touch ? 420 : 420 + dx, `${touch ? 'touch' : 'mouse'} ${dx}`);
        assert.ok(seen.discGreen);
      }
      await g.close();
    }
  });
}

test('presses on A and the line do nothing outside a Placing question', async () => {
  // During a Reading question, a correction and the level choice, A and the line are pictures only.
  const reading = await gameAtFirstQuestion({ viewport: exact }, false);
  const placing = await gameAtFirstQuestion({ viewport: exact }, true);
  const cases = [
    { g: reading, where: 'reading' },
  ];
  // A correction: a wrong placement, its message dismissed.
  const game = await placing.state();
  await placing.page.mouse.click(...Object.values(await placing.at(game.targetLeft + 30.5, 356)));
  await placing.click('valid');
  await placing.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  await placing.dismiss();
  cases.push({ g: placing, where: 'correction' });
  for (const { g, where } of cases) {
    for (const touch of byFinger) {
      const before = await snapshot(g.page);
      const a = before.pointA + 9.5;
      for (const path of [{ x: a, y: 353, dx: 60 }, { x: 300.5, y: 356, dx: 0 }, { x: 600.5, y: 356, dx: 100 }])
        await gesture(g, path, touch);
      const after = await snapshot(g.page);
      assert.deepEqual({ ...after, focused: '' }, { ...before, focused: '' }, `${where}, ${touch ? 'touch' : 'mouse'}`);
      assert.deepEqual(after.visible, expectedVisible(after.game, false));
    }
  }
  // The level choice: no line, nothing under the pointer reacts.
  const fresh = await openGame(browser, origin, { viewport: exact });
  const before = await snapshot(fresh.page);
  await gesture(fresh, { x: 172.5, y: 356, dx: 127.5 }, false);
  assert.deepEqual(await snapshot(fresh.page), before);
  for (const g of [reading, placing, fresh])
    await g.close();
});

test('a whole series with the keyboard alone, each placing in at most fifteen key presses', async () => {
  // CTRL and the page keys go from labelled tick to labelled tick, CTRL and the arrows from graduation to graduation.
  const g = await openGame(browser, origin, { viewport: exact, seed: 7 });
  const { page } = g;
  await page.focus('#level2');
  await page.keyboard.press(' ');
  await page.keyboard.press(' ');
  let placings = 0;
  for (let question = 1; question <= 10; ++question) {
    const game = await g.state();
    assert.equal(game.question, question);
    if (game.placing) {
      ++placings;
      assert.equal((await snapshot(page)).focused, 'potard');
      const wanted = game.targetLeft - 62;
      let presses = 0;
      // A labelled tick's bar stands one pixel right of its left; A's cross is on it at that x - 72.
      for (const tick of ['g01', 'g02', 'g03', 'g04']) {
        const left = await page.evaluate((id) => {
          const stage = document.getElementById('stage').getBoundingClientRect();
          return Math.round((document.getElementById(id).getBoundingClientRect().left - stage.left) * 1024 / stage.width);
        }, tick);
        if (left + 1 - 72 <= wanted) {
          await page.keyboard.press('Control+PageUp');
          ++presses;
        }
      }
      while (await g.slider() < wanted) {
        await page.keyboard.press('Control+ArrowRight');
        ++presses;
      }
      assert.equal(await g.slider(), wanted);
      assert.ok(presses <= 15, `${presses} presses`);
    } else {
      await page.keyboard.type(game.abscissa);
    }
    await page.keyboard.press('Tab');
    assert.equal((await snapshot(page)).focused, 'valid');
    await page.keyboard.press(' ');
  }
  assert.ok(placings > 0);
  await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  assert.equal(await g.message(), 'C\'est terminé, votre score est 10 sur 10');
  await g.close();
});
