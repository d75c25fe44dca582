// What every browser test needs: the built site served on 127.0.0.1, a browser (Debian's
// chromium by default, else the engine VIRGOLANDE_ENGINE names) and the game's published
// state to know the right answers.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { inflateSync } from 'node:zlib';
import path from 'node:path';
import { chromium, firefox } from 'playwright-core';
import { launchWebKit } from './webkit.mjs';

export const site = process.env.VIRGOLANDE_SITE;
if (!site)
  throw new Error('VIRGOLANDE_SITE must name the built site folder');

export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.woff': 'font/woff', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A static server of the site folder (the tests' build unless told), as a school's would be;
// extra pages for benchmarks.
export async function serve(extra = {}, from = site) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    try {
      const body = name in extra ? extra[name] : await readFile(path.join(from, path.normalize(name)));
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

export const viewports = {
  desktop: { width: 1280, height: 800 },
  tablet: { width: 820, height: 1180 },
};

// chromium, firefox (Debian's ESR, over WebDriver BiDi) or webkit (WebKitGTK).
export const engine = process.env.VIRGOLANDE_ENGINE || 'chromium';
// What only Chromium lets a test do (touch emulation, the accessibility tree, device pixel
// ratios): a test that needs it is skipped elsewhere, with this reason.
export const chromiumOnly = engine !== 'chromium' && `Chromium only, not ${engine}`;
// Mouse, and touch where it can be emulated: whether a gesture is played by a finger.
export const byFinger = chromiumOnly ? [false] : [false, true];

// Every launch has a fresh, temporary profile of its own.
export async function launch() {
  if (engine === 'firefox')
    return firefox.launch({ channel: 'moz-firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr' });
  if (engine === 'webkit')
    return launchWebKit();
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// The game has started and taken the clicks made before: the tests' build of the game, which
// comes after the page's first frame, says so (window.virgolande).
export async function gameReady(page) {
  await page.waitForFunction(() => window.virgolande !== undefined, null, { polling: 10 });
  await page.evaluate(() => window.virgolande.ready);
}

// The pages whose game a test has closed (g.close()), by browser and by the options of their
// context, each taken by the next game opened alike: a new page costs Chromium about a second
// of work and WebKit a whole browser. The next game still starts afresh, at its own address.
const idlePages = new WeakMap();

// Opens the game with a seed (the same series every time), and a teacher's settings
// (name=value&...) if any, and waits until it is ready. Without `aids`, on the described
// screens (aides=non, before the settings, which may name it again). g.context.close() ends
// the page with the game; g.close() leaves the page to the next game, for tests that change
// nothing in it but by playing.
export async function openGame(browser, origin, { seed = 1, viewport = viewports.desktop, touch = false, ratio = 1,
                                                  settings = '', aids = false, watch = false } = {}) {
  const idle = idlePages.get(browser) ?? idlePages.set(browser, new Map()).get(browser);
  const alike = JSON.stringify([viewport, touch, ratio, watch]);
  let tab = idle.get(alike)?.pop();
  if (!tab) {
    const context = await browser.newContext({ viewport, hasTouch: touch, isMobile: false, deviceScaleFactor: ratio,
                                               serviceWorkers: 'block' });
    if (watch)
      await watchPolicy(context);
    tab = { context, page: await context.newPage() };
    tab.page.on('pageerror', (error) => tab.errors.push(error));
    tab.page.on('console', (message) => { if (message.type() === 'error') tab.errors.push(message.text()); });
  }
  tab.errors = [];
  // A game left in a series asks before it goes: the next one's address replaces it all the same.
  const leave = (dialog) => dialog.accept();
  tab.page.on('dialog', leave);
  try {
    await tab.page.goto(`${origin}/?seed=${seed}${aids ? '' : '&aides=non'}${settings ? `&${settings}` : ''}`);
  } finally {
    tab.page.off('dialog', leave);
  }
  await gameReady(tab.page);
  const close = () => (idle.get(alike) ?? idle.set(alike, []).get(alike)).push(tab);
  return { context: tab.context, page: tab.page, errors: tab.errors, close, ...driver(tab.page) };
}

// Places A by pressing on the line: on the target's graduation, or one graduation further.
export async function answer(g, right) {
  const { page } = g;
  const game = await g.state();
  if (game.placing) {
    // A's cross (the game's distance right of its left) onto the graduation, at the whole page
    // pixel nearest it, as a mouse is: within half a pixel of the graduation at any size.
    const cross = await page.evaluate(() => VGStart.design.crossCentre);
    const point = await g.at(game.targetLeft + cross + (right ? 0 : 20), 356, { reveal: true });
    await page.mouse.click(Math.round(point.x), Math.round(point.y));
  } else {
    await g.click('rep');
    await page.keyboard.press('Control+A');
    await page.keyboard.type(right ? game.abscissa : '?');
  }
  await g.click('valid');
}

// A level-1 game at its first question, of the wished kind: the first seed (from 1) that
// gives one, found on the page once and remembered.
const firstQuestionSeeds = new Map();
export async function openAtFirstQuestion(browser, origin, options, placing) {
  for (let seed = firstQuestionSeeds.get(placing) ?? 1; ; ++seed) {
    const g = await openGame(browser, origin, { ...options, seed });
    await g.click('level1');
    await g.click('depart');
    if ((await g.state()).placing === placing) {
      firstQuestionSeeds.set(placing, seed);
      return g;
    }
    await g.close();
  }
}

export function driver(page) {
  // Nothing, until the game's code (the tests' build) has come.
  const state = () => page.evaluate(() => (window.virgolande ? window.virgolande.state() : {}));
  const messageOpen = () => page.evaluate(() => window.virgolande.messageOpen());
  // Window coordinates of a design point; revealed: the page scrolled first until it is inside
  // the window, where the stage is bigger than the window (zoom, large text, a phone).
  const at = (x, y, { reveal = false } = {}) => page.evaluate(([x, y, reveal]) => {
    const where = () => {
      const box = document.getElementById('stage').getBoundingClientRect();
      return { x: box.left + x * box.width / 1024, y: box.top + y * box.height / 718 };
    };
    const outside = (at, size) => (at < 0 ? at - size / 4 : at >= size ? at - size * 3 / 4 : 0);
    if (reveal)
      window.scrollBy(outside(where().x, innerWidth), outside(where().y, innerHeight));
    return where();
  }, [x, y, reveal]);
  const centreOf = (name) => page.evaluate((name) => {
    const box = document.getElementById(name).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, name);
  // A pupil's clicks on Valider and OK come more than a double-click interval apart (the
  // game's, written into the page), but for the two clicks of a double click. What is left
  // of the interval is not waited out: the game's clock of clicks is moved on by it, as if
  // the pupil had paused; unless realTime, where the test waits as a pupil does. The clock
  // moves on only just before a click, so the real time since the last one says what is left.
  let interval;
  let lastButtonClick = -Infinity;
  const click = async (name, { realTime = false, ...options } = {}) => {
    const guarded = name === 'valid' || name === 'ok';
    if (guarded) {
      interval ??= await page.evaluate(() => VGStart.design.doubleClickInterval);
      const wait = lastButtonClick + interval + 20 - Date.now();
      if (wait > 0 && realTime) {
        await page.waitForTimeout(wait);
      } else if (wait > 0) {
        await page.evaluate((wait) => window.virgolande.advanceInputClock(wait), wait);
      }
    }
    await page.evaluate((name) => document.getElementById(name).scrollIntoView({ block: 'nearest', inline: 'nearest' }), name);
    const point = await centreOf(name);
    await page.mouse.click(point.x, point.y, options);
    if (guarded)
      lastButtonClick = Date.now();
  };
  const visibleNames = () => page.evaluate(() =>
    [...document.querySelectorAll('#stage > [data-name]')].filter((e) => !e.hidden).map((e) => e.dataset.name).sort());
  const message = () => page.evaluate(() => document.getElementById('message-text').textContent);
  const dismiss = async () => {
    await click('message-ok');
    await page.waitForFunction(() => !window.virgolande.messageOpen(), null, { polling: 5 });
  };
  const slider = () => page.evaluate(() => Number(document.getElementById('potard').getAttribute('aria-valuenow')));

  const textOf = (name) => page.evaluate((name) => {
    const e = document.getElementById(name);
    return e instanceof HTMLInputElement ? e.value : e.textContent;
  }, name);
  return { state, messageOpen, at, centreOf, click, visibleNames, message, dismiss, slider, textOf };
}

// Everything the rules are checked on, read from the page in one go.
export function snapshot(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    // Where the element shows, in design pixels.
    const stage = byId('stage').getBoundingClientRect();
    const shownLeft = (id) => Math.round((byId(id).getBoundingClientRect().left - stage.left) * 1024 / stage.width);
    return {
      game: window.virgolande.state(),
      messageOpen: window.virgolande.messageOpen(),
      // The message on the screen, which closes a moment before the game hears of it.
      messageShown: byId('message').open,
      message: byId('message-text').textContent,
      visible: [...document.querySelectorAll('#stage > [data-name]')].filter((e) => !e.hidden)
        .map((e) => e.dataset.name).sort(),
      jar: Number(byId('jarre').getAttribute('aria-valuenow')),
      slider: Number(byId('potard').getAttribute('aria-valuenow')),
      pointA: shownLeft('pt'),
      pointA2: byId('pt2').hidden ? null : shownLeft('pt2'),
      discGreen: byId('preciz').classList.contains('green'),
      rep: byId('rep').value,
      consigne: byId('consigne').textContent,
      absc: byId('absc').textContent,
      focused: document.activeElement ? document.activeElement.id : '',
    };
  });
}

// What the pupil sees in each phase: the desktop's phase table.
export function expectedVisible(game, welcome) {
  const visible = ['quit'];
  if (welcome)
    visible.push('welcome');
  // Once a series has ended, its report is offered until the next one starts.
  else if (game.phase === 'choosingLevel' || game.phase === 'ready')
    visible.push('detail');
  if (game.phase === 'choosingLevel') {
    visible.push('asklevel', 'level1', 'level2', 'level3');
  } else if (game.phase === 'ready') {
    visible.push('depart');
  } else {
    visible.push('dg', 'g01', 'g02', 'g03', 'g04', 'l01', 'l02', 'l03', 'l04', 'pt', 'consigne', 'absc',
                 'Label2', 'jarre');
    if (game.placing)
      visible.push('indic', 'potard', 'preciz', 'Label1');
    else
      visible.push('rep');
    visible.push(game.phase === 'asking' ? 'valid' : 'ok');
    if (game.phase === 'correcting' && game.placing)
      visible.push('pt2');
  }
  return visible.sort();
}

export const finalMessage = (score) => `C'est terminé, votre score est ${score} sur 10`;
export const wrongMessage = 'Non, regardez...';
export const impreciseMessage = "Le placement n'est pas assez précis. Décalez le point A.";

// A PNG screenshot as RGBA rows (8-bit RGB or RGBA, not interlaced: what Chromium writes).
export function decodePng(buffer) {
  const width = buffer.readUInt32BE(16);
  const height = buffer.readUInt32BE(20);
  const channels = buffer[25] === 6 ? 4 : 3;
  const parts = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT')
      parts.push(buffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(parts));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[x] = (line[x] + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k)
        pixels[(y * width + x) * 4 + k] = line[x * channels + k];
      pixels[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  return { width, height, pixel: (x, y) => [...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 4)] };
}

// Touch gestures through the browser's own touch input (not synthesised mouse events).
export async function touchDrag(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, point) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
  await send('touchStart', points[0]);
  for (const point of points.slice(1))
    await send('touchMove', point);
  await send('touchEnd');
  await cdp.detach();
}

// Keys of the numeric keypad with Num Lock on, as a keyboard sends them: digits and the
// decimal key, which types "." on a French keyboard.
export async function keypad(page, keys) {
  if (chromiumOnly) {
    for (const key of keys)
      await page.keyboard.press(key === '.' ? 'NumpadDecimal' : `Numpad${key}`);
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  for (const key of keys) {
    const code = key === '.' ? 'NumpadDecimal' : `Numpad${key}`;
    const keyCode = key === '.' ? 110 : 96 + Number(key);
    const event = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, location: 3 };
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', text: key, unmodifiedText: key, ...event });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
  }
  await cdp.detach();
}

// Every breach of the page's security policy, kept in the page from its first moment on
// (policyViolations() reads them).
export async function watchPolicy(context) {
  await context.addInitScript(() => {
    window.policyViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => window.policyViolations.push(
      `${event.effectiveDirective}: ${event.blockedURI} (${event.sourceFile}:${event.lineNumber})`));
  });
}
export const policyViolations = (page) => page.evaluate(() => window.policyViolations);

// Plays a whole level-1 series by plan ('R' right, 'W' wrong, one per question), calling
// atPhase(name) at each phase the pupil sees: the level choice, ready, each question, each
// message open, each correction, and back at the level choice.
export async function playSeries(g, plan, atPhase = async () => {}) {
  const { page } = g;
  const messageShown = () => page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  await atPhase('level choice');
  await g.click('level1');
  await atPhase('ready');
  await g.click('depart');
  for (let i = 0; i < plan.length; ++i) {
    await atPhase(`question ${i + 1}`);
    const right = plan[i] === 'R';
    await answer(g, right);
    if (!right) {
      await messageShown();
      await atPhase(`question ${i + 1}, message`);
      await g.dismiss();
      await atPhase(`question ${i + 1}, correction`);
      await g.click('ok');
    }
  }
  await messageShown();
  await atPhase('score');
  await g.dismiss();
  await atPhase('back at the level choice');
}
