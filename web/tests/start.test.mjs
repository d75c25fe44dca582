// The page before the game's code and the rest of its script have run: the welcome text and
// the level choice are there from the start, and a level chosen then is the one the game
// takes once it is ready.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, driver, expectedVisible, viewports, gameReady } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

// The page with the rest of its script and its WebAssembly held back until release() is called.
async function openHeld() {
  const context = await browser.newContext({ viewport: viewports.desktop, serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  for (const held of ['**/stage.*.js', '**/virgolande.*.wasm']) {
    await page.route(held, async (route) => {
      await released;
      await route.continue();
    });
  }
  // On the described screens, as the phase table has them.
  await page.goto(`${origin}/?seed=1&aides=non`, { waitUntil: 'domcontentloaded' });
  return { context, page, errors, release, ...driver(page) };
}

const visibleNames = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#stage > [data-name]')].filter((e) => !e.hidden).map((e) => e.dataset.name).sort());
const checked = (page) => page.evaluate(() =>
  [...document.querySelectorAll('[role=radio]')].filter((e) => e.getAttribute('aria-checked') === 'true').map((e) => e.id));

const choices = [
  { how: 'a click', level: 2, choose: async (g) => g.click('level2') },
  { how: 'the keys (Tab, arrows, Space)', level: 3, choose: async (g) => {
    await g.page.keyboard.press('Tab');
    await g.page.keyboard.press('ArrowDown');
    await g.page.keyboard.press('ArrowDown');
    await g.page.keyboard.press('Space');
  } },
];

for (const { how, level, choose } of choices) {
  test(`a level chosen by ${how} before the game has started is the one it takes`, async () => {
    // The level choice takes the pupil's first choice at once and hands it to the game when it is ready.
    const g = await openHeld();
    const { page } = g;
    assert.deepEqual(await visibleNames(page), expectedVisible({ phase: 'choosingLevel' }, true),
                     'the start is drawn before the game has loaded');
    assert.equal(await page.evaluate(() => document.getElementById('welcome').textContent.startsWith('Bienvenue dans VIRGOLANDE.')), true);
    assert.equal((await g.state()).phase, undefined, 'the game has not started');

    await choose(g);
    assert.deepEqual(await checked(page), [`level${level}`], 'the choice shows at once');
    // A second choice before the game has started would come after the level choice was gone.
    await g.click('level1');
    assert.deepEqual(await checked(page), [`level${level}`], 'the first choice stands');
    assert.equal((await g.state()).phase, undefined, 'still waiting for the game');

    g.release();
    await gameReady(page);
    const game = await g.state();
    assert.equal(game.phase, 'ready');
    assert.equal(game.level, level);
    assert.deepEqual(await visibleNames(page), expectedVisible(game, true));
    assert.deepEqual(await checked(page), [], 'no level left checked for the next choice');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'depart');
    await g.click('depart');
    assert.equal((await g.state()).phase, 'asking');
    assert.deepEqual(g.errors, []);
    await g.context.close();
  });
}
