// The page as an accessibility audit sees it (axe-core, every rule it runs by default), in
// every phase of a series, at a desktop's and a tablet's size.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import { serve, launch, openGame, playSeries, viewports } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const violations = async (page) => (await new AxeBuilder({ page }).analyze()).violations
  .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);

for (const viewport of ['desktop', 'tablet']) {
  test(`no violation in any phase, ${viewport}`, async () => {
    // Landmarks, heading, names, contrast, keyboard order and targets hold at the start, in questions, messages and corrections.
    const g = await openGame(browser, origin, { viewport: viewports[viewport] });
    await playSeries(g, 'RWRRWRRRRW', async (phase) => {
      assert.deepEqual(await violations(g.page), [], phase);
    });
    await g.context.close();
  });
}
