// Messages that hold the whole page, double clicks that count once, and readings typed
// exactly, with the keypad's decimal key writing a comma.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, snapshot, keypad, wrongMessage, impreciseMessage } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

async function started(level, wish, options = {}) {
  for (let seed = 1; ; ++seed) {
    const g = await openGame(browser, origin, { ...options, seed });
    await g.click(`level${level}`);
    await g.click('depart');
    if (wish(await g.state()))
      return g;
    await g.close();
  }
}

// Answers the current question, right or wrong (A a graduation off, or no number), and validates.
async function answer(g, right) {
  const game = await g.state();
  if (game.placing) {
    await g.page.mouse.click(...Object.values(await g.at(game.targetLeft + (right ? 10.5 : 30.5), 356)));
  } else {
    await g.click('rep');
    await g.page.keyboard.press('Control+A');
    await g.page.keyboard.type(right ? game.abscissa : '?');
  }
  await g.click('valid');
}

const messageShown = (page) => page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });

test('an open message holds every click and key until OK', async () => {
  // While a message is open nothing on the page reacts, and the game's handler goes on only after OK.
  const g = await started(1, (s) => s.placing);
  const { page } = g;
  await g.click('valid');
  await messageShown(page);
  assert.equal(await g.message(), impreciseMessage);
  const held = await snapshot(page);
  const title = await page.evaluate(() => ({
    title: document.getElementById('message-title').textContent,
    role: document.getElementById('message').getAttribute('role'),
    buttons: [...document.querySelectorAll('#message button')].map((b) => b.textContent),
  }));
  assert.deepEqual(title, { title: 'VIRGOLANDE', role: 'alertdialog', buttons: ['OK'] });
  for (const name of ['valid', 'quit', 'potard', 'dg', 'pt'])
    await page.mouse.click(...Object.values(await g.centreOf(name)));
  for (const key of ['ArrowRight', 'PageUp', 'End', 'Tab', 'Tab', 'Shift+Tab'])
    await page.keyboard.press(key);
  // The message is still the only thing there: Tab stayed inside it, on OK.
  const still = await snapshot(page);
  assert.equal(still.messageOpen, true);
  assert.equal(still.focused, 'message-ok', 'Tab keeps to the message');
  assert.deepEqual({ ...still, focused: '' }, { ...held, focused: '' });
  await page.focus('#message-ok');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !window.virgolande.messageOpen(), null, { polling: 5 });
  assert.equal((await g.state()).phase, 'asking');

  // A wrong answer: the correction comes only once the message is dismissed.
  const game = await g.state();
  await page.mouse.click(...Object.values(await g.at(game.targetLeft + 30.5, 356)));
  await g.click('valid');
  await messageShown(page);
  assert.equal(await g.message(), wrongMessage);
  let seen = await snapshot(page);
  assert.ok(!seen.visible.includes('pt2') && !seen.visible.includes('ok'), 'no correction before OK');
  await g.dismiss();
  seen = await snapshot(page);
  assert.ok(seen.visible.includes('pt2') && seen.visible.includes('ok'), 'the correction after OK');
  assert.deepEqual(g.errors, []);
  await g.close();
});

for (const level of [1, 2, 3]) {
  test(`double clicks on Valider and OK count once, level ${level}`, async () => {
    // The second click of a double click would land on the next question's Valider: it counts for nothing.
    const g = await started(level, (s) => !s.placing);
    const { page } = g;
    let game = await g.state();
    await g.click('rep');
    await page.keyboard.type(game.abscissa);
    await g.click('valid', { clickCount: 2 });
    game = await g.state();
    assert.equal(game.question, 2, 'one question answered');
    assert.equal(game.score, 1);
    assert.equal(await g.messageOpen(), false, 'the next question is untouched');

    // A wrong answer, then a double click on OK: one OK, the next question open.
    await answer(g, false);
    await messageShown(page);
    await g.dismiss();
    assert.equal((await g.state()).phase, 'correcting');
    await g.click('ok', { clickCount: 2 });
    game = await g.state();
    assert.equal(game.question, 3);
    assert.equal(game.phase, 'asking');
    assert.equal(await g.messageOpen(), false);

    // Two deliberate clicks, apart in time, are two validations: the second judges question 4
    // (g.click waits out the double-click interval after the last click on Valider, in the
    // browser's own time).
    await answer(g, true);
    assert.equal((await g.state()).question, 4);
    await g.click('valid', { realTime: true });
    await messageShown(page);
    assert.equal((await g.state()).question, 4);
    await g.close();
  });
}

test('readings are judged on their exact text; the keypad writes a comma', async () => {
  // Only the shortest text with a comma is right; the keypad's decimal key types "," in the answer box.
  const g = await started(1, (s) => !s.placing);
  const { page } = g;
  const expected = (await g.state()).abscissa;
  await g.click('rep');
  await keypad(page, [...expected.replace(',', '.')]);
  assert.equal(await g.textOf('rep'), expected);
  await page.keyboard.press('Enter');
  assert.equal((await g.state()).question, 1, 'Enter validates nothing');
  await g.click('valid');
  assert.equal((await g.state()).score, 1);
  await g.close();

  for (const typed of [expected.replace(',', '.'), `${expected}0`, `0${expected}`, ` ${expected}`, `${expected} `, '']) {
    const h = await started(1, (s) => !s.placing);
    const want = (await h.state()).abscissa;
    const text = typed === '' ? '' : typed.replace(expected, want).replace(expected.replace(',', '.'), want.replace(',', '.'));
    await h.click('rep');
    await h.page.keyboard.type(typed === '' ? '' : text);
    await h.click('valid');
    await messageShown(h.page);
    assert.equal(await h.message(), wrongMessage, `"${text}" is refused`);
    await h.dismiss();
    assert.equal(await h.textOf('rep'), want, 'the correction writes the right value');
    await h.close();
  }
});

test('Enter presses the focused button, as Space does', async () => {
  // A focused push button is pressed by Enter: "Nouvelle série", then "Valider".
  for (let seed = 1; ; ++seed) {
    const g = await openGame(browser, origin, { seed });
    const { page } = g;
    await page.keyboard.press('Tab');
    await page.keyboard.press(' ');
    assert.equal((await snapshot(page)).focused, 'depart');
    await page.keyboard.press('Enter');
    const game = await g.state();
    assert.equal(game.phase, 'asking');
    if (game.placing) {
      await g.close();
      continue;
    }
    await page.keyboard.type(game.abscissa);
    await page.keyboard.press('Tab');
    assert.equal((await snapshot(page)).focused, 'valid');
    await page.keyboard.press('Enter');
    const after = await g.state();
    assert.deepEqual([after.question, after.score], [2, 1]);
    await g.close();
    return;
  }
});

test('a whole series with the keyboard alone', async () => {
  // Keys alone play a series: the focus always lands where the pupil needs it next.
  const g = await openGame(browser, origin, { seed: 5, viewport: { width: 1024, height: 718 } });
  const { page } = g;
  await page.keyboard.press('Tab');
  assert.equal((await snapshot(page)).focused, 'level1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press(' ');
  assert.equal((await g.state()).level, 2);
  assert.equal((await snapshot(page)).focused, 'depart');
  await page.keyboard.press(' ');
  for (let question = 1; question <= 10; ++question) {
    const game = await g.state();
    assert.equal(game.question, question);
    const seen = await snapshot(page);
    if (game.placing) {
      assert.equal(seen.focused, 'potard');
      // From the nearer end, by page keys (2) and an arrow (1).
      const target = game.targetLeft - 62;
      const fromEnd = target > 450;
      const distance = fromEnd ? 900 - target : target;
      await page.keyboard.press(fromEnd ? 'End' : 'Home');
      for (let p = 0; p + 2 <= distance; p += 2)
        await page.keyboard.press(fromEnd ? 'PageDown' : 'PageUp');
      if (distance % 2)
        await page.keyboard.press(fromEnd ? 'ArrowLeft' : 'ArrowRight');
      assert.equal(await g.slider(), target);
      await page.keyboard.press('Tab');
    } else {
      assert.equal(seen.focused, 'rep');
      await page.keyboard.type(game.abscissa);
      // Round from the answer box, the last control, to Valider, as on the desktop.
      await page.keyboard.press('Tab');
    }
    assert.equal((await snapshot(page)).focused, 'valid');
    await page.keyboard.press(' ');
  }
  await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  assert.equal(await g.message(), "C'est terminé, votre score est 10 sur 10");
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !window.virgolande.messageOpen(), null, { polling: 5 });
  assert.equal((await snapshot(page)).focused, 'level1');
  await g.close();
});
