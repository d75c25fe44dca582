// A new release reaches the pupils whole: two releases of the site served in turn at the
// same address, the first's files aged in the browser's cache, each page shows all of one
// release, never a mix; and a server that never answers still gives the kept game.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile, writeFile, mkdtemp, cp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launch, site, types, viewports, gameReady } from './harness.mjs';
import { writeRelease } from '../release.mjs';

// The site's files under their own names, as the build writes them before naming them.
const plain = path.join(site, '..', 'plain');
const month = 30 * 24 * 3600 * 1000;

let browser, server, origin, folder, work;
const served = { root: null, hang: false };
before(async () => {
  browser = await launch();
  work = await mkdtemp(path.join(tmpdir(), 'virgolande-releases-'));
  // Every file a month old, with no lifetime of its own: the browser's cache takes them as
  // fresh for days, as it would from a school's server.
  server = createServer(async (request, response) => {
    if (served.hang)
      return;
    const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1) || 'index.html';
    try {
      const body = await readFile(path.join(served.root, path.normalize(name)));
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                                'Last-Modified': new Date(Date.now() - month).toUTCString() });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(async () => {
  await browser.close();
  server.closeAllConnections();
  server.close();
  await rm(work, { recursive: true, force: true });
});

// Release 2: the control table's text and the game's code changed, named by the same build step.
const welcome2 = 'Bienvenue dans VIRGOLANDE, deuxième version.';
async function secondRelease() {
  const from = path.join(work, 'plain2');
  await cp(plain, from, { recursive: true });
  const index = path.join(from, 'index.html');
  const page = (await readFile(index, 'utf8')).replace(/(<h1 [^>]*>)[^<]*/, `$1${welcome2}`);
  assert.ok(page.includes(welcome2));
  await writeFile(index, page);
  // A custom section at the end of the module: another wasm, as valid as the first.
  const wasm = path.join(from, 'virgolande.wasm');
  const mark = Buffer.from('release2');
  await writeFile(wasm, Buffer.concat([await readFile(wasm), Buffer.from([0, mark.length + 1, mark.length]), mark]));
  const to = path.join(work, 'site2');
  return { root: to, ...writeRelease(from, to), welcome: welcome2 };
}

// What the page shows and every file it loaded from its own site.
async function seen(page) {
  await gameReady(page);
  return page.evaluate(() => ({
    welcome: document.getElementById('welcome').textContent,
    loaded: performance.getEntriesByType('resource').map((entry) => new URL(entry.name))
      .filter((url) => url.origin === location.origin).map((url) => url.pathname.slice(1))
      .filter((name) => name !== 'sw.js'),
  }));
}

// The release the page is of, by its text; every file it loaded must be of that release.
function releaseOf(shown, releases, where) {
  const release = releases.find((candidate) => candidate.welcome === shown.welcome);
  assert.ok(release, `${where}: a page of neither release: ${shown.welcome}`);
  const own = [...release.renamed.values()];
  assert.deepEqual(shown.loaded.filter((name) => !own.includes(name)), [], `${where}: files of another release`);
  assert.ok(shown.loaded.some((name) => name.endsWith('.wasm')), `${where}: the game's code loaded`);
  return release;
}

// Polls the page until check (which may be async) holds, 20 s at most.
async function until(page, check, arg) {
  for (let tries = 0; !await page.evaluate(check, arg); ++tries) {
    assert.ok(tries < 400, `never came: ${check}`);
    await page.waitForTimeout(50);
  }
}

async function playable(page, where) {
  await page.click('#level1');
  await page.click('#depart');
  assert.equal(await page.evaluate(() => window.virgolande.state().phase), 'asking', where);
}

test('two releases, then offline, then a server that never answers', async () => {
  // Each navigation shows one release whole; the second release by the second navigation; the kept one offline and past a hanging server.
  const first = { root: site, ...JSON.parse((await readFile(path.join(site, 'sw.js'), 'utf8'))
    .match(/const release = (\{.*\});/)[1]) };
  first.renamed = new Map(first.named.map((name) => [name, name]));
  first.welcome = (await readFile(path.join(site, 'index.html'), 'utf8')).match(/<h1 [^>]*>([^<]*)/)[1];
  const second = await secondRelease();
  const releases = [first, second];

  served.root = first.root;
  const context = await browser.newContext({ viewport: viewports.desktop });
  const page = await context.newPage();
  page.on('dialog', (dialog) => dialog.accept());
  await page.goto(`${origin}/`);
  assert.equal(releaseOf(await seen(page), releases, 'first visit'), first);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until(page, (name) => caches.has(name), first.cache);
  await playable(page, 'release 1');

  served.root = second.root;
  const shown = [];
  for (const navigation of [1, 2]) {
    await page.reload();
    shown.push(releaseOf(await seen(page), releases, `navigation ${navigation} after the new release`));
    // The new release's worker, fetched on the first navigation, waits with all its files:
    // the next navigation hands over to it.
    if (navigation === 1)
      await until(page, async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));
  }
  assert.equal(shown.at(-1), second, 'release 2 by the second navigation');
  await playable(page, 'release 2');
  // The new worker in charge keeps release 2 only.
  await until(page, async (name) => (await caches.keys()).join() === name, second.cache);

  await context.setOffline(true);
  await page.reload();
  assert.equal(releaseOf(await seen(page), releases, 'offline'), second);
  await playable(page, 'offline');

  await context.setOffline(false);
  served.hang = true;
  const start = Date.now();
  await page.reload();
  assert.equal(releaseOf(await seen(page), releases, 'hanging server'), second);
  assert.ok(Date.now() - start < 5000, `the kept game within 5 s (${Date.now() - start} ms)`);
  await playable(page, 'hanging server');
  served.hang = false;
  await context.close();
});
