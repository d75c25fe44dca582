// The site under its own security policy, as a school's IT department may set one: no
// inline script or style, nothing but the site's own files, and nothing breaks it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, watchPolicy, policyViolations, playSeries } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

// The strictest policy the game can run under: whatever a page's own policy allows must be in it.
const strictest = {
  'default-src': ["'self'"],
  'script-src': ["'self'", "'wasm-unsafe-eval'"],
  'style-src': ["'self'"],
};

async function checkPolicy(page) {
  const policy = await page.evaluate(() =>
    document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '');
  const directives = Object.fromEntries(policy.split(';').map((part) => part.trim().split(/\s+/))
    .filter(([name]) => name).map(([name, ...sources]) => [name, sources]));
  assert.ok(directives['default-src'], `a default for everything: ${policy}`);
  for (const [name, sources] of Object.entries(directives)) {
    const allowed = strictest[name] ?? [];
    assert.deepEqual(sources.filter((source) => !allowed.includes(source)), [], `${name} allows no more`);
  }
}

test('a whole series under the page\'s policy', async () => {
  // The page is styled, starts and plays a series, rights and wrongs, messages and corrections, with no breach.
  const g = await openGame(browser, origin, { watch: true });
  const { page } = g;
  await checkPolicy(page);
  const styled = await page.evaluate(() => ({
    stage: getComputedStyle(document.getElementById('stage')).position,
    font: getComputedStyle(document.getElementById('welcome')).fontFamily,
    // In design pixels: the stage is laid out at the page's scale.
    level1Top: Math.round(parseFloat(getComputedStyle(document.getElementById('level1')).top) / VGStart.scale()),
  }));
  assert.deepEqual(styled, { stage: 'relative', font: '"Comic Neue", "Comic Sans MS", sans-serif', level1Top: 120 });
  await playSeries(g, 'RWRRWWRWRW', async (phase) => {
    assert.deepEqual(await policyViolations(page), [], phase);
  });
  assert.equal((await g.state()).phase, 'choosingLevel');
  assert.deepEqual(g.errors, []);
  await g.context.close();
});

test('the teacher\'s page under its policy', async () => {
  // The teacher's page is styled and draws its QR code with no breach.
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 }, serviceWorkers: 'block' });
  await watchPolicy(context);
  const page = await context.newPage();
  await page.goto(`${origin}/enseignant.html`);
  await checkPolicy(page);
  await page.check('input[name=questions][value="lire"]');
  assert.equal(await page.locator('#qr svg').count(), 1, 'the QR code is drawn');
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('qr')).width), '220px');
  assert.deepEqual(await policyViolations(page), []);
  await context.close();
});

test('the sheet\'s page under its policy', async () => {
  // The sheet is styled for A4, its lines and QR code drawn, with no breach.
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 }, serviceWorkers: 'block' });
  await watchPolicy(context);
  await context.addInitScript(() => {
    window.printed = false;
    window.print = () => { window.printed = true; };
  });
  const page = await context.newPage();
  await page.goto(`${origin}/fiche.html?niveaux=1&serie=CM2B`);
  await checkPolicy(page);
  await page.waitForFunction(() => window.printed);
  assert.equal(await page.locator('.qr svg').count(), 1, 'the QR code is drawn');
  assert.equal(await page.locator('svg.band').count(), 20, 'ten lines and their key');
  assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('.question')).breakInside), 'avoid');
  assert.deepEqual(await policyViolations(page), []);
  await context.close();
});
