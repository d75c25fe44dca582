// The browser's zoom and text sizes make the exercise bigger, the page scrolling where it no
// longer fits, with no text overlapping another or cut by its box, and placing still exact.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, writeFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium, firefox } from 'playwright-core';
import { serve, launch, openGame, driver, playSeries, answer, viewports, engine, chromiumOnly, gameReady }
  from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

// The welcome text's height in the screen's own pixels, and whether the page scrolls.
const measure = (page) => page.evaluate(() => ({
  welcome: document.getElementById('welcome').getBoundingClientRect().height * devicePixelRatio,
  scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
}));

test('a browser zoom of 200 % makes the exercise twice as big, and placing stays exact', { skip: chromiumOnly }, async () => {
  // A zoom as the page sees it: the window's CSS pixels halved, the device pixel ratio doubled.
  const g = await openGame(browser, origin, { viewport: viewports.desktop });
  const { page } = g;
  const atFull = await measure(page);
  assert.equal(atFull.scrolls, false, 'at 100 % the exercise fits the window');
  const cdp = await g.context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', {
    width: viewports.desktop.width / 2, height: viewports.desktop.height / 2, deviceScaleFactor: 2, mobile: false });
  await page.waitForFunction(() => innerWidth === 640 && devicePixelRatio === 2);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const atDouble = await measure(page);
  assert.ok(Math.abs(atDouble.welcome / atFull.welcome - 2) < 0.02, `${atDouble.welcome} against ${atFull.welcome}`);
  assert.equal(atDouble.scrolls, true, 'at 200 % the page scrolls');
  // A's cross pressed onto the target's graduation, the page scrolled to it: right.
  await g.click('level1');
  await g.click('depart');
  while (!(await g.state()).placing)
    await answer(g, true);
  const { question, score } = await g.state();
  await answer(g, true);
  const next = await g.state();
  assert.equal(next.question, question + 1);
  assert.equal(next.score, score + 1);
  await g.context.close();
});

// A browser with a text size and a minimum font size set, in a profile of its own.
async function withTextSizes({ medium, minimum }, play) {
  if (engine === 'firefox') {
    const own = await firefox.launch({
      channel: 'moz-firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      firefoxUserPrefs: { 'font.size.variable.x-western': medium, 'font.minimum-size.x-western': minimum } });
    try {
      const g = await openGame(own, origin, { aids: true });
      await play(g);
    } finally {
      await own.close();
    }
    return;
  }
  const profile = await mkdtemp(path.join(tmpdir(), 'virgolande-profile-'));
  await mkdir(path.join(profile, 'Default'));
  await writeFile(path.join(profile, 'Default', 'Preferences'),
                  JSON.stringify({ webkit: { webprefs: { default_font_size: medium, minimum_font_size: minimum } } }));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', viewport: viewports.desktop, serviceWorkers: 'block',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run'] });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(`${origin}/?seed=1`);
    await gameReady(page);
    await play({ context, page, ...driver(page) });
  } finally {
    await context.close();
    await rm(profile, { recursive: true, force: true });
  }
}

// Every shown control's text: inside its box, and clear of every other control's text.
const textFaults = (page) => page.evaluate(() => {
  const faults = [];
  const texts = [];
  // The page's heading while the welcome text is hidden is for screen readers only.
  for (const element of document.querySelectorAll('#stage > :not(.pagename)')) {
    if (element.hidden || element.getClientRects().length === 0)
      continue;
    const rects = [];
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(walker.currentNode);
      rects.push(...[...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0));
    }
    const box = element.getBoundingClientRect();
    for (const r of rects) {
      if (r.left < box.left - 1 || r.right > box.right + 1 || r.top < box.top - 1 || r.bottom > box.bottom + 1)
        faults.push(`${element.id}'s text is cut by its box`);
      texts.push({ id: element.id, r });
    }
  }
  for (const a of texts) {
    for (const b of texts) {
      if (a.id < b.id && a.r.left < b.r.right - 1 && b.r.left < a.r.right - 1 && a.r.top < b.r.bottom - 1 && b.r.top < a.r.bottom - 1)
        faults.push(`${a.id}'s text overlaps ${b.id}'s`);
    }
  }
  return [...new Set(faults)];
});

test('the browser\'s text size makes the exercise as much bigger', { skip: engine === 'webkit' && 'no text size setting in WebKitGTK\'s driver' }, async () => {
  // 'Very large' (24 pixels for 'medium', 16 by default): one and a half times as big.
  let standard;
  await withTextSizes({ medium: 16, minimum: 0 }, async (g) => { standard = await measure(g.page); });
  await withTextSizes({ medium: 24, minimum: 0 }, async (g) => {
    const large = await measure(g.page);
    assert.ok(Math.abs(large.welcome / standard.welcome - 1.5) < 0.02, `${large.welcome} against ${standard.welcome}`);
    assert.equal(large.scrolls, true);
  });
});

test('a minimum font size overlaps no text and cuts none, through a whole series', { skip: engine === 'webkit' && 'no minimum font size in WebKitGTK\'s driver' }, async () => {
  // 24 pixels, where the design's smallest text would be drawn at 15: every screen, with the aids.
  await withTextSizes({ medium: 16, minimum: 24 }, async (g) => {
    // Each text at the size its box was laid out for (16 design pixels at the page's scale),
    // none raised by the minimum beyond it; and none under the minimum.
    const sizes = await g.page.evaluate(() => [...document.querySelectorAll('#stage > .label, #stage > button')]
      .map((e) => [e.id, parseFloat(getComputedStyle(e).fontSize), 16 * VGStart.scale()]));
    for (const [id, size, laidOut] of sizes) {
      assert.ok(Math.abs(size - laidOut) < 0.5, `${id}: ${size} pixels in a box laid out for ${laidOut}`);
      assert.ok(size >= 24, `${id}: ${size} pixels`);
    }
    await playSeries(g, 'RWRWRWRWRW', async (phase) => {
      assert.deepEqual(await textFaults(g.page), [], phase);
    });
  });
});
