// The site as a school serves it: nothing asked of any other site, a web app manifest and
// its icons, and the game still playable offline after the first visit.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, driver, viewports, gameReady } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

test('first visit, then offline play', async () => {
  // After one visit the service worker has kept everything: the page loads and plays with the server gone.
  const context = await browser.newContext({ viewport: viewports.desktop });
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await gameReady(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Let the worker finish keeping its copies.
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 9;
  });
  const fetched = await page.evaluate(() => [location.href, ...performance.getEntriesByType('resource').map((e) => e.name)]);
  assert.deepEqual(fetched.filter((url) => !url.startsWith(origin) && !url.startsWith('data:')), [],
                   'no request to another site');

  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest', { cache: 'no-store' })).json());
  assert.equal(manifest.lang, 'fr');
  assert.equal(manifest.display, 'standalone');
  for (const icon of manifest.icons) {
    const status = await page.evaluate(async (src) => (await fetch(src, { cache: 'no-store' })).status, icon.src);
    assert.equal(status, 200, icon.src);
  }

  // The school's server gone, as every engine can be shown it.
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.reload();
  await gameReady(page);
  const g = driver(page);
  await g.click('level3');
  await g.click('depart');
  const game = await g.state();
  assert.equal(game.phase, 'asking');
  assert.equal(game.level, 3);
  assert.ok(await page.evaluate(() => document.fonts.check('16px "Comic Neue"')), 'the font came from the copy too');
  await context.close();
});
