// Figures for the browser edition as it is published (VIRGOLANDE_SITE names the published
// site), printed and never asserted (the machine is shared): what a first visit transfers, how
// soon the page is usable against a static page with the same sentence, and what one step of
// A costs against a bare <input type=range>.
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { serve, launch, site, driver } from '../tests/harness.mjs';

// The game has started: the published page says so on its root element.
const started = (page) => page.waitForFunction(() => document.documentElement.classList.contains('ready'));

const rounds = Number(process.env.ROUNDS || 15);
// The game page's font and style sheets (named by their content), for the static page too.
const welcome = readFileSync(path.join(site, 'index.html'), 'utf8').match(/<link rel="(preload|stylesheet)"[^>]*>/g).join('\n');
const sentence = 'Bienvenue dans VIRGOLANDE. Vous devez placer ou lire des nombres décimaux sur une droite '
  + 'graduée. Choisissez votre niveau de difficulté puis cliquez sur Nouvelle série. Vous aurez 10 nombres à '
  + 'placer ou à lire, chaque bonne réponse rapporte 1 point.';
// The same sentence in the same font and place, with no script to load: the floor.
const staticPage = `<!doctype html><html lang="fr"><head><meta charset="utf-8"><title>VIRGOLANDE</title>
${welcome}</head>
<body><div id="stage"><div id="welcome" class="label wrapped">${sentence}</div></div>
</body></html>`;
const barePage = `<!doctype html><html><body style="margin:0"><input id="bare" type="range" min="0" max="900" value="0"
style="position:absolute;left:72px;top:400px;width:913px;margin:0"></body></html>`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const range = (values) => `${Math.min(...values).toFixed(1)}..${Math.max(...values).toFixed(1)}`;
const row = (label, values, unit) => console.log(`  ${label.padEnd(44)} median ${median(values).toFixed(2)} ${unit}  (${range(values)})`);

const { server, origin } = await serve({ 'static.html': staticPage, 'bare.html': barePage });
const browser = await launch();

// 1. A first visit: every request the page and its service worker make, gzipped.
{
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const names = new Set();
  context.on('request', (request) => names.add(new URL(request.url()).pathname));
  await page.goto(`${origin}/`);
  await started(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000);
  let total = 0;
  let fonts = 0;
  console.log('First visit, everything loaded (service worker included), gzip -9 per file:');
  for (const name of [...names].sort()) {
    const file = name === '/' ? 'index.html' : name.slice(1);
    const size = gzipSync(readFileSync(path.join(site, file)), { level: 9 }).length;
    const font = /\.woff2?$/.test(file);
    console.log(`  ${file.padEnd(28)} ${String(size).padStart(7)} B${font ? '  (font)' : ''}`);
    if (font) fonts += size; else total += size;
  }
  console.log(`  total without the font:      ${(total / 1024).toFixed(1)} KB; the font: ${(fonts / 1024).toFixed(1)} KB`);
  await context.close();
}

// 2. From navigation to the welcome text drawn and the level choice usable, against the
// static page; fresh contexts (cold caches), alternating. Both pages are watched alike from
// their first moment: once the sentence is in the page, the frame after its font is ready
// is the one that draws it. The level choice takes a click before the game's code has run
// (the game gets it once ready), so the game page is measured twice: when the sentence and
// the choice are drawn and a click is taken, and when the game has acted on that click,
// which needs the game's code loaded and started.
{
  const game = [];
  const honoured = [];
  const floor = [];
  for (let round = 0; round < rounds; ++round) {
    for (const which of ['game', 'static']) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
      const page = await context.newPage();
      await page.addInitScript(() => {
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const shown = (element) => new Promise((resolve) => {
          const look = new MutationObserver(() => {
            if (!element.hidden) {
              look.disconnect();
              resolve();
            }
          });
          look.observe(element, { attributes: true });
        });
        window.benchTimes = new Promise((resolve) => {
          const watch = new MutationObserver(async () => {
            if (!document.getElementById('welcome'))
              return;
            watch.disconnect();
            await document.fonts.ready;
            await frame();
            const drawn = performance.now();
            // A pupil as quick as can be clicks level 1 in that frame (the static page has none).
            const level = document.getElementById('level1');
            if (!level) {
              resolve({ drawn });
              return;
            }
            const done = shown(document.getElementById('depart'));
            level.click();
            await done;
            await frame();
            resolve({ drawn, honoured: performance.now() });
          });
          watch.observe(document, { childList: true, subtree: true });
        });
      });
      await page.goto(`${origin}/${which === 'game' ? '' : 'static.html'}`);
      const times = await page.evaluate(() => Promise.race([window.benchTimes,
        new Promise((resolve) => setTimeout(() => resolve(null), 10000))]));
      if (!times)
        throw new Error(`${which} page: the sentence never showed, or the level chosen before the game had started was lost`);
      if (which === 'game') {
        game.push(times.drawn);
        honoured.push(times.honoured);
      } else {
        floor.push(times.drawn);
      }
      await context.close();
    }
  }
  console.log(`\nNavigation to the welcome text drawn and the level choice usable (${rounds} rounds, cold cache):`);
  row('game page, level choice drawn, taking a click', game, 'ms');
  row('game page, that click honoured by the game', honoured, 'ms');
  row('static page with the same sentence and font', floor, 'ms');
  console.log(`  ratio (medians): ${(median(game) / median(floor)).toFixed(2)}x drawn and taking a click, `
              + `${(median(honoured) / median(floor)).toFixed(2)}x the click honoured`);
}

// 3. One step of A against one step of a bare range input: in the page, the handler and
// the layout it causes (a forced layout after each step), 900 steps a round.
{
  const steps = 900;
  const a = [];
  const bare = [];
  const context = await browser.newContext({ viewport: { width: 1024, height: 718 }, serviceWorkers: 'block' });
  const gamePage = await context.newPage();
  // A series code whose first question is a Placing one: the slider shows.
  for (let code = 1; ; ++code) {
    await gamePage.goto(`${origin}/?serie=B${code}`);
    await started(gamePage);
    const g = driver(gamePage);
    await g.click('level1');
    await g.click('depart');
    if (await gamePage.evaluate(() => !document.getElementById('potard').hidden))
      break;
  }
  const barePageHandle = await context.newPage();
  await barePageHandle.goto(`${origin}/bare.html`);
  for (let round = 0; round < rounds; ++round) {
    await gamePage.bringToFront();
    a.push(await gamePage.evaluate((steps) => {
      const slider = document.getElementById('potard');
      const pointA = document.getElementById('pt');
      const key = (k) => slider.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true }));
      key('Home');
      const start = performance.now();
      for (let i = 0; i < steps; ++i) {
        key('ArrowRight');
        pointA.getBoundingClientRect();
      }
      return (performance.now() - start) * 1000 / steps;
    }, steps));
    await barePageHandle.bringToFront();
    bare.push(await barePageHandle.evaluate((steps) => {
      const input = document.getElementById('bare');
      input.value = 0;
      const start = performance.now();
      for (let i = 0; i < steps; ++i) {
        input.value = i + 1;
        input.dispatchEvent(new Event('input', { bubbles: true }));
        input.getBoundingClientRect();
      }
      return (performance.now() - start) * 1000 / steps;
    }, steps));
  }
  // The same through the browser's input pipeline: a real mouse drag of A, one design
  // pixel a move, each move followed by a painted frame.
  const drag = async (page, fromX, y) => {
    // A page in the background gets no frames.
    await page.bringToFront();
    await page.mouse.move(fromX, y);
    await page.mouse.down();
    const start = Date.now();
    for (let i = 1; i <= 60; ++i) {
      await page.mouse.move(fromX + i, y);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
    const perStep = (Date.now() - start) / 60;
    await page.mouse.up();
    return perStep;
  };
  const dragA = [];
  const dragBare = [];
  for (let round = 0; round < Math.min(rounds, 5); ++round) {
    await gamePage.focus('#potard');
    await gamePage.keyboard.press('Home');
    dragA.push(await drag(gamePage, 71.5, 353));
    await barePageHandle.evaluate(() => { document.getElementById('bare').value = 0; });
    const box = await barePageHandle.evaluate(() => {
      const r = document.getElementById('bare').getBoundingClientRect();
      return { x: r.left + 8, y: r.top + r.height / 2 };
    });
    dragBare.push(await drag(barePageHandle, box.x, box.y));
  }
  console.log(`\nOne step of point A against one step of a bare <input type=range> (${rounds} rounds):`);
  row('A, a key step in the page (handler + layout)', a, 'µs');
  row('bare range input, one step (input + layout)', bare, 'µs');
  console.log(`  ratio (medians): ${(median(a) / median(bare)).toFixed(2)}x`);
  row('A dragged by the mouse, one pixel + frame', dragA, 'ms');
  row('bare range thumb dragged, one pixel + frame', dragBare, 'ms');
  console.log(`  ratio (medians): ${(median(dragA) / median(dragBare)).toFixed(2)}x`);
  await context.close();
}

await browser.close();
server.close();
