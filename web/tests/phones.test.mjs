// A phone held upright is asked to be turned; held sideways, it shows the game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame } from './harness.mjs';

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
    await g.context.close();
  });
}
