// The learning aids on the page (the default; aides=non is every other test's page): the
// correction's lines, the question's number, the score beside the jar and its marks, the
// final line, messages that open under the line, and the help.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, openAtFirstQuestion, answer, wrongMessage, viewports } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const openMessage = (page) => page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });

// The open message's box and the boxes it must leave clear, in page pixels.
function boxes(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, name: element.id };
    };
    const line = ['dg', 'g01', 'g02', 'g03', 'g04', 'l01', 'l02', 'l03', 'l04', 'pt', 'pt2', 'potard', 'rep']
      .map((id) => document.getElementById(id)).filter((element) => !element.hidden).map(rect);
    const stage = document.getElementById('stage').getBoundingClientRect();
    return { message: rect(document.getElementById('message')), line, stage: rect(document.getElementById('stage')),
             window: { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight },
             scale: stage.width / 1024, stageLeft: stage.left, stageTop: stage.top };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function checkMessageClear(g, where, redMarkerLeft) {
  const seen = await boxes(g.page);
  const { message } = seen;
  assert.ok(message.left >= seen.window.left && message.right <= seen.window.right && message.top >= seen.window.top
            && message.bottom <= seen.window.bottom, `${where}: inside the window`);
  for (const other of seen.line)
    assert.ok(!overlap(message, other), `${where}: over ${other.name}`);
  if (redMarkerLeft !== undefined) {
    // Where the red marker is drawn once the message is closed.
    const left = seen.stageLeft + redMarkerLeft * seen.scale;
    const top = seen.stageTop + 343 * seen.scale;
    assert.ok(!overlap(message, { left, right: left + 25 * seen.scale, top, bottom: top + 57 * seen.scale }),
              `${where}: over the red marker`);
  }
}

for (const viewport of ['desktop', 'tablet']) {
  test(`a wrong placing explained, its message clear of the line, ${viewport}`, async () => {
    // The correction says how far and which way A missed, A stays beside the red marker,
    // and every message opens under the line, at this page size.
    const g = await openAtFirstQuestion(browser, origin, { aids: true, viewport: viewports[viewport] }, true);
    const { page } = g;
    assert.equal(await g.textOf('numero'), 'Question 1 sur 10');
    await g.click('valid');
    await openMessage(page);
    await checkMessageClear(g, 'imprecise placing');
    await g.dismiss();
    const game = await g.state();
    const point = await g.at(game.targetLeft + 10 - 40 + 0.5, 356);
    await page.mouse.click(point.x, point.y);
    await g.click('valid');
    await openMessage(page);
    assert.equal(await g.message(), wrongMessage);
    await checkMessageClear(g, 'wrong placing', game.targetLeft);
    await g.dismiss();
    assert.equal(await g.textOf('explication'), 'Votre point A est 2 graduations trop à gauche.');
    assert.deepEqual((await g.visibleNames()).filter((name) => ['pt', 'pt2', 'explication'].includes(name)),
                     ['explication', 'pt', 'pt2']);
    await page.keyboard.press('F1');
    await openMessage(page);
    await checkMessageClear(g, 'help', game.targetLeft);
    await g.dismiss();
    await g.click('ok');
    assert.equal(await g.textOf('numero'), 'Question 2 sur 10');
    assert.ok(!(await g.visibleNames()).includes('explication'));
    assert.deepEqual(g.errors, []);
    await g.close();
  });
}

test('a wrong reading explained', async () => {
  // The pupil's own text stays in sight beside the right answer, with the line that says what differs.
  const g = await openAtFirstQuestion(browser, origin, { aids: true }, false);
  const { page } = g;
  const game = await g.state();
  const typed = `${game.abscissa}0`;
  await g.click('rep');
  await page.keyboard.type(typed);
  await g.click('valid');
  await openMessage(page);
  await checkMessageClear(g, 'wrong reading');
  await g.dismiss();
  assert.equal(await g.textOf('ecrit'), `Vous avez écrit : ${typed}`);
  assert.equal(await g.textOf('rep'), game.abscissa);
  assert.equal(await g.textOf('explication'),
               "C'est la bonne valeur, mais elle s'écrit autrement : un zéro inutile à la fin.");
  await g.click('ok');
  const visible = await g.visibleNames();
  assert.ok(!visible.includes('ecrit') && !visible.includes('explication'));
  await g.close();
});

test('the help opens by "?" and F1 and closes by OK or Escape', async () => {
  // Modal like the messages, named for a screen reader, its text from the game.
  const g = await openGame(browser, origin, { aids: true });
  const { page } = g;
  assert.equal(await page.evaluate(() => document.getElementById('aide').getAttribute('aria-label')), 'Aide');
  await g.click('aide');
  await openMessage(page);
  const help = await g.message();
  assert.match(help, /CTRL/);
  assert.match(help, /virgule/);
  await g.dismiss();
  await page.keyboard.press('F1');
  await openMessage(page);
  assert.equal(await g.message(), help);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.virgolande.messageOpen(), null, { polling: 5 });
  assert.equal((await g.state()).phase, 'choosingLevel');
  assert.deepEqual(g.errors, []);
  await g.close();
});

// Plays a whole series with this many right answers first, and gives the final message.
async function finalMessageFor(g, rights) {
  const { page } = g;
  await g.click('level1');
  await g.click('depart');
  for (let i = 0; i < 10; ++i) {
    assert.equal(await g.textOf('numero'), `Question ${i + 1} sur 10`);
    assert.equal(await g.textOf('note'), `${Math.min(i, rights)} / 10`);
    await answer(g, i < rights);
    if (i >= rights) {
      await openMessage(page);
      await g.dismiss();
      await g.click('ok');
    }
  }
  await openMessage(page);
  const text = await g.message();
  await g.dismiss();
  return text;
}

test('the final message and its line in each band, the jar marked', async () => {
  // The described sentence, then a line that depends on the score: 8 and more, 5 to 7, less.
  const g = await openGame(browser, origin, { aids: true, seed: 4 });
  assert.equal(await g.page.evaluate(() => document.querySelectorAll('#jarre > .mark').length), 10);
  const bands = [[10, 'Bravo !'], [6, "C'est bien !"], [2, 'Ne vous découragez pas']];
  for (const [score, start] of bands) {
    const text = await finalMessageFor(g, score);
    const [sentence, line] = text.split('\n');
    assert.equal(sentence, `C'est terminé, votre score est ${score} sur 10`);
    assert.ok(line.startsWith(start), `${score}: ${line}`);
  }
  await g.close();
});

test('aides=non: no aid at all', async () => {
  // The described screens: no "?", no F1 help, no marks in the jar.
  const g = await openGame(browser, origin);
  const { page } = g;
  assert.ok(!(await g.visibleNames()).includes('aide'));
  assert.equal(await page.evaluate(() => document.querySelectorAll('#jarre > .mark').length), 0);
  await page.keyboard.press('F1');
  // The key has been handled once the page has drawn the frame after it.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.equal(await g.messageOpen(), false);
  await g.close();
});
