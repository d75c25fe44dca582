// A series is not lost by accident: leaving the page asks first while a series is under
// way, and after "Quitter" the page offers to play again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, gameReady } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

// Closes the page as a pupil leaving it would; the browser's question is answered "stay".
// Either the page goes, or the browser asks first: then, once "stay" is answered, the page
// still answering a script shows it stayed.
async function leave(page) {
  const asked = [];
  const outcome = new Promise((resolve) => {
    page.once('close', () => resolve('closed'));
    page.on('dialog', async (dialog) => { asked.push(dialog.type()); await dialog.dismiss(); resolve('asked'); });
  });
  await page.close({ runBeforeUnload: true });
  if (await outcome === 'asked')
    await page.evaluate(() => document.readyState).catch(() => {});
  return { asked, gone: page.isClosed() };
}

const moments = [
  { name: 'at the level choice', steps: [], asks: false },
  { name: 'a level chosen, no series yet', steps: ['level1'], asks: false },
  { name: 'in a series', steps: ['level1', 'depart'], asks: true },
];

for (const { name, steps, asks } of moments) {
  test(`leaving ${name}`, async () => {
    // The browser asks before the page goes only while a series is under way.
    const g = await openGame(browser, origin);
    for (const step of steps)
      await g.click(step);
    assert.deepEqual(await leave(g.page), asks ? { asked: ['beforeunload'], gone: false } : { asked: [], gone: true });
    await g.context.close();
  });
}

test('after Quitter in a series, a button starts again', async () => {
  // Quitter empties the page; its button reloads the game at the level choice, without asking.
  const g = await openGame(browser, origin);
  const { page } = g;
  const asked = [];
  page.on('dialog', (dialog) => { asked.push(dialog.type()); dialog.dismiss(); });
  await g.click('level1');
  await g.click('depart');
  await g.click('quit');
  assert.equal(await page.locator('#closed').isVisible(), true);
  await Promise.all([page.waitForEvent('load'), page.click('#again')]);
  await gameReady(page);
  assert.equal((await g.state()).phase, 'choosingLevel');
  assert.equal(await page.locator('#level1').isVisible(), true);
  assert.deepEqual(asked, []);
  await g.context.close();
});
