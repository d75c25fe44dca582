// The page as an accessibility audit sees it (axe-core, every rule it runs by default), in
// every phase of a series, at a desktop's, a tablet's and a phone's size; after Quitter; on a
// phone held upright.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import axe from 'axe-core';
import { serve, launch, openGame, playSeries, viewports } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

// The page has no frame, so axe runs in it alone (legacy mode: no blank page opened to merge
// frames' results), put into the page once per load rather than at every audit: an audit
// then costs a tenth of the work.
const axeOnce = `if (!window.axe) {\n${axe.source}\n}`;
const violations = async (page) => (await new AxeBuilder({ page, axeSource: axeOnce }).setLegacyMode().analyze()).violations
  .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);

const sizes = { ...viewports, 'phone sideways': { width: 568, height: 320 } };
for (const [name, viewport] of Object.entries(sizes)) {
  test(`no violation in any phase, ${name}`, async () => {
    // Landmarks, heading, names, contrast, keyboard order and targets hold at the start, in questions, messages and corrections.
    const g = await openGame(browser, origin, { viewport });
    await playSeries(g, 'RWRRWRRRRW', async (phase) => {
      assert.deepEqual(await violations(g.page), [], phase);
    });
    await g.close();
  });
}

test('no violation after Quitter, nor on a phone held upright', async () => {
  // The page that stays after Quitter and the request to turn a phone are in the page's landmark too.
  const g = await openGame(browser, origin);
  await g.click('quit');
  await g.page.waitForSelector('#closed:not([hidden])');
  assert.deepEqual(await violations(g.page), []);
  await g.close();
  const upright = await openGame(browser, origin, { viewport: { width: 320, height: 568 } });
  assert.deepEqual(await violations(upright.page), []);
  await upright.close();
});

test('the keyboard follows the page\'s order, round the shown controls', async () => {
  // Tab visits the shown controls in the page's order and comes back round to the first; no positive tabindex.
  const g = await openGame(browser, origin);
  const { page } = g;
  const order = await page.evaluate(() => [...document.querySelectorAll('#stage button, #stage input, #stage [tabindex]')]
    .filter((e) => e.tabIndex >= 0 && e.getClientRects().length > 0).map((e) => e.id));
  assert.ok(order.length >= 3, `several controls to visit: ${order}`);
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[tabindex]')]
    .filter((e) => e.tabIndex > 0).map((e) => e.id)), []);
  const visited = [];
  await page.focus(`#${order[0]}`);
  for (let i = 0; i < order.length; ++i) {
    visited.push(await page.evaluate(() => document.activeElement.id));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(visited, order);
  assert.equal(await page.evaluate(() => document.activeElement.id), order[0], 'round to the first');
  assert.equal(await page.getAttribute('#rep', 'inputmode'), 'decimal', 'a decimal keypad for the answer box');
  await g.close();
});
