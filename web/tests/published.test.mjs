// The site as it is published: none of the tests' hooks, and an address's settings honoured
// from the first frame the page draws, before the game's code has come.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { serve, launch, viewports } from './harness.mjs';

const published = process.env.VIRGOLANDE_RELEASE_SITE;

let server, origin, browser;
before(async () => {
  ({ server, origin } = await serve({}, published));
  browser = await launch();
});
after(async () => { await browser.close(); server.close(); });

test('the published site carries no test hook', () => {
  // No series chosen by the address's seed, no state read from outside: those are the tests' build's.
  for (const name of readdirSync(published)) {
    const text = readFileSync(path.join(published, name)).toString('latin1');
    for (const hook of ['seed', 'vg_state', 'vg_publish', 'window.virgolande', 'VGTest'])
      assert.ok(!text.includes(hook), `${name} holds "${hook}"`);
  }
});

test('a level not offered and a hidden "Quitter" are never drawn, not even before the game has loaded', async () => {
  // Every frame from the first, the game's code held back, then the game started: only level 2 ever shows.
  const context = await browser.newContext({ viewport: viewports.desktop, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.framesSeen = [];
    const look = () => {
      const shown = (id) => {
        const element = document.getElementById(id);
        return Boolean(element && element.checkVisibility({ checkVisibilityCSS: true }));
      };
      if (document.getElementById('welcome'))
        window.framesSeen.push(['level1', 'level2', 'level3', 'quit'].filter(shown));
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/virgolande.*.js', async (route) => {
    await released;
    await route.continue();
  });
  await page.goto(`${origin}/?niveaux=2&quitter=non`);
  await page.evaluate(() => document.fonts.ready);
  await page.waitForFunction(() => window.framesSeen.length >= 3);
  const before = await page.evaluate(() => window.framesSeen.slice());
  assert.ok(before.every((shown) => shown.length === 0), `before the game: ${JSON.stringify(before)}`);

  release();
  await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
  await page.waitForFunction(() => window.framesSeen.at(-1).includes('level2'));
  const all = await page.evaluate(() => window.framesSeen);
  assert.ok(all.every((shown) => !shown.some((id) => id !== 'level2')), JSON.stringify(all));
  await context.close();
});
