// What every browser test needs: the built site served on 127.0.0.1, Debian's chromium
// driven by playwright-core, and the game's published state to know the right answers.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const site = process.env.VIRGOLANDE_SITE;
if (!site)
  throw new Error('VIRGOLANDE_SITE must name the built site folder');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.woff': 'font/woff', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A static server of the site folder, as a school's would be; extra pages for benchmarks.
export async function serve(extra = {}) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    try {
      const body = name in extra ? extra[name] : await readFile(path.join(site, path.normalize(name)));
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

// playwright-core gives every launch a fresh, temporary profile of its own.
export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens the game with a seed (the same series every time) and waits until it is ready.
export async function openGame(browser, origin, { seed = 1, viewport = viewports.desktop, touch = false } = {}) {
  const context = await browser.newContext({ viewport, hasTouch: touch, isMobile: false,
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(`${origin}/?seed=${seed}`);
  await page.evaluate(() => window.virgolande.ready);
  return { context, page, errors, ...driver(page) };
}

export function driver(page) {
  const state = () => page.evaluate(() => window.virgolande.state());
  const messageOpen = () => page.evaluate(() => window.virgolande.messageOpen());
  // Page coordinates of a design point.
  const at = (x, y) => page.evaluate(([x, y]) => {
    const box = document.getElementById('stage').getBoundingClientRect();
    return { x: box.left + x * box.width / 1024, y: box.top + y * box.height / 718 };
  }, [x, y]);
  const centreOf = (name) => page.evaluate((name) => {
    const box = document.getElementById(name).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, name);
  const click = async (name, options = {}) => {
    const point = await centreOf(name);
    await page.mouse.click(point.x, point.y, options);
  };
  const visibleNames = () => page.evaluate(() =>
    [...document.querySelectorAll('#stage > [data-name]')].filter((e) => !e.hidden).map((e) => e.dataset.name).sort());
  const message = () => page.evaluate(() => document.getElementById('message-text').textContent);
  const dismiss = async () => {
    await page.click('#message-ok');
    await page.waitForFunction(() => !window.virgolande.messageOpen());
  };
  const slider = () => page.evaluate(() => Number(document.getElementById('potard').getAttribute('aria-valuenow')));
  const leftOf = (name) => page.evaluate((name) => parseInt(document.getElementById(name).style.left, 10), name);
  const textOf = (name) => page.evaluate((name) => {
    const e = document.getElementById(name);
    return e instanceof HTMLInputElement ? e.value : e.textContent;
  }, name);
  return { state, messageOpen, at, centreOf, click, visibleNames, message, dismiss, slider, leftOf, textOf };
}
