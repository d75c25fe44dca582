// A phone held upright is asked to be turned; held sideways, it shows the game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, openAtFirstQuestion, playSeries } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const screens = [
  { name: 'a phone upright', viewport: { width: 320, height: 568 }, turn: true },
  { name: 'a phone sideways', viewport: { width: 568, height: 320 }, turn: false },
  { name: 'a tablet upright', viewport: { width: 820, height: 1180 }, turn: false },
];

for (const { name, viewport, turn } of screens) {
  test(name, async () => {
    // Only a phone held upright hides the game behind the request to turn it.
    const g = await openGame(browser, origin, { viewport });
    assert.equal(await g.page.locator('#turn').isVisible(), turn);
    assert.equal(await g.page.locator('#level1').isVisible(), !turn);
    await g.close();
  });
}

// Texts no smaller than 9 CSS pixels, and for every button, level row and the answer box a
// target a finger can take: a 24 x 24 square around its centre that is all its own.
const fingerSizes = [
  { name: 'a phone sideways', viewport: { width: 568, height: 320 } },
  { name: 'a tablet upright', viewport: { width: 820, height: 1180 } },
  { name: 'a tablet sideways', viewport: { width: 1180, height: 820 } },
];
const smallestText = (page) => page.evaluate(() => Math.min(...[...document.querySelectorAll('#stage > *')]
  .filter((e) => !e.hidden && e.textContent.trim()).map((e) => parseFloat(getComputedStyle(e).fontSize))));
const smallTargets = (page) => page.evaluate(() => {
  const small = [];
  // While a message is open, its OK is the only target.
  const open = document.querySelector('#message[open]');
  for (const element of open ? [open.querySelector('button')]
                             : document.querySelectorAll('#stage > button, #stage > input, #stage > .radioButton')) {
    if (element.hidden)
      continue;
    element.scrollIntoView({ block: 'center', inline: 'center' });
    const box = element.getBoundingClientRect();
    const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
    const corners = [[-11.5, -11.5], [11.5, -11.5], [-11.5, 11.5], [11.5, 11.5]];
    if (!corners.every(([dx, dy]) => element.contains(document.elementFromPoint(x + dx, y + dy))))
      small.push(element.id);
  }
  return small;
});

for (const { name, viewport } of fingerSizes) {
  test(`${name}: texts at least 9 pixels, targets at least 24`, async () => {
    const g = await openGame(browser, origin, { viewport, aids: true });
    const seen = [];
    await playSeries(g, 'RWRWRWRWRW', async (phase) => {
      seen.push([phase, await smallestText(g.page), await smallTargets(g.page)]);
    });
    for (const [phase, text, targets] of seen) {
      assert.ok(text >= 9, `${phase}: a text of ${text} pixels`);
      assert.deepEqual(targets, [], phase);
    }
    await g.close();
  });
}

for (const { name, viewport } of fingerSizes) {
  test(`${name}: the line and the slider take a finger on bands 24 pixels high`, async () => {
    // From the top row of the slider's strip down 24 CSS pixels, and 11.5 CSS pixels either
    // side of the line's middle row, a press moves A under it.
    const g = await openAtFirstQuestion(browser, origin, { viewport }, true);
    let before = await g.slider();
    const presses = [[500, 400 - 7, 23.5], [700, 400 - 7, 0.5], [300, 356.5, -11.5], [600, 356.5, 11.5]];
    for (const [x, y, down] of presses) {
      const at = await g.at(x, y, { reveal: true });
      await g.page.mouse.click(Math.round(at.x), at.y + down);
      const after = await g.slider();
      assert.notEqual(after, before, `a press ${down} pixels from design row ${y}`);
      before = after;
    }
    await g.close();
  });
}
