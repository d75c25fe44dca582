// The SCORM 1.2 package played as a learning platform plays it: unzipped, in an iframe of a
// host page that runs a real SCORM 1.2 runtime (scorm-again) as window.API. Also the
// figures an embedding page receives by postMessage.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, driver, answer, finalMessage, gameReady } from './harness.mjs';

const packageZip = process.env.VIRGOLANDE_SCORM_PACKAGE;
const runtime = createRequire(import.meta.url).resolve('scorm-again/scorm12');

// The host: the runtime as window.API (its mastery score from the address), the package in
// an iframe that fills the page, so that its points are the page's; every call to the API
// and every message from the frame recorded.
const hostPage = `<!doctype html><meta charset="utf-8"><title>Plateforme</title>
<style>html, body { margin: 0; height: 100%; } iframe { position: fixed; inset: 0; width: 100%; height: 100%; border: 0; }</style>
<script src="scorm12.js"></script>
<script>
const address = new URLSearchParams(location.search);
window.calls = [];
window.received = [];
if (address.get('api') !== 'none') {
  window.API = new Scorm12API({ logLevel: 5 });
  if (address.get('mastery'))
    window.API.loadFromJSON({ student_data: { mastery_score: address.get('mastery') } });
  for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish']) {
    const call = window.API[name].bind(window.API);
    window.API[name] = (...args) => { window.calls.push(name); return call(...args); };
  }
}
window.addEventListener('message', (event) => window.received.push(event.data));
</script>
<iframe></iframe>
<script>document.querySelector('iframe').src = 'package/index.html?seed=' + address.get('seed');</script>`;

let server, origin, browser, folder, files;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'virgolande-scorm-'));
  execFileSync('unzip', ['-q', packageZip, '-d', folder]);
  files = readdirSync(folder).sort();
  const extra = { 'host.html': hostPage, 'scorm12.js': readFileSync(runtime) };
  for (const file of files)
    extra[`package/${file}`] = readFileSync(path.join(folder, file));
  ({ server, origin } = await serve(extra));
  browser = await launch();
});
after(async () => { await browser.close(); server.close(); rmSync(folder, { recursive: true }); });

test('the manifest is well formed and names every file of the package', async () => {
  // One SCO launched by index.html, listing each file of the zip.
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${origin}/package/manifest.webmanifest`);
  const manifest = readFileSync(path.join(folder, 'imsmanifest.xml'), 'utf8');
  const read = await page.evaluate((text) => {
    const xml = new DOMParser().parseFromString(text, 'application/xml');
    const resources = [...xml.getElementsByTagName('resource')];
    return {
      broken: xml.getElementsByTagName('parsererror').length > 0,
      schemaVersion: xml.getElementsByTagName('schemaversion')[0]?.textContent,
      scos: resources.filter((r) => r.getAttribute('adlcp:scormtype') === 'sco').map((r) => r.getAttribute('href')),
      files: [...xml.getElementsByTagName('file')].map((f) => f.getAttribute('href')).sort(),
      // Only the namespaces' names, which nothing fetches.
      network: /https?:\/\/(?!www\.(imsproject|imsglobal|adlnet)\.org\/xsd\/|www\.w3\.org\/2001\/XMLSchema-instance")/.test(text),
    };
  }, manifest);
  assert.equal(read.broken, false);
  assert.equal(read.schemaVersion, '1.2');
  assert.deepEqual(read.scos, ['index.html']);
  // The SCORM 1.2 schemas the manifest names come beside it, not as the SCO's files.
  assert.deepEqual(read.files, files.filter((file) => file !== 'imsmanifest.xml' && !file.endsWith('.xsd')));
  // The site's files are named by their content: virgolande.<hash>.wasm.
  for (const name of [/^index\.html$/, /^virgolande\.[0-9a-f]+\.wasm$/, /^scorm\.[0-9a-f]+\.js$/])
    assert.ok(files.some((file) => name.test(file)), `${name} in the package`);
  assert.equal(read.network, false);
  await context.close();
});

// A whole series in the package's frame; 'R' right, 'W' wrong.
async function playSeries(page, plan) {
  const frame = page.frameLocator('iframe');
  await frame.locator('#stage').waitFor();
  const inner = page.frames().find((f) => f.url().includes('/package/index.html'));
  await inner.waitForFunction(() => window.virgolande && window.virgolande.ready);
  await inner.evaluate(() => window.virgolande.ready);
  // The frame fills the page: its points are the page's.
  const surface = {
    evaluate: (...args) => inner.evaluate(...args),
    waitForFunction: (...args) => inner.waitForFunction(...args),
    mouse: page.mouse,
    keyboard: page.keyboard,
  };
  const g = { page: surface, ...driver(surface) };
  await g.click('level2');
  await g.click('depart');
  for (let i = 0; i < 10; ++i) {
    const right = plan[i] === 'R';
    await answer(g, right);
    if (!right) {
      await inner.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      await g.dismiss();
      await g.click('ok');
    }
  }
  await inner.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  // The package plays with the aids, whose line of encouragement follows the score's.
  assert.equal((await g.message()).split('\n')[0], finalMessage([...plan].filter((c) => c === 'R').length));
  await g.dismiss();
}

const cases = [
  { name: 'mastery score reached', mastery: '50', plan: 'RWRRWWRWRW', status: 'passed' },
  { name: 'mastery score missed', mastery: '60', plan: 'RWRRWWRWRW', status: 'failed' },
  { name: 'no mastery score', mastery: '', plan: 'WRRRRRRRRR', status: 'completed' },
];
for (const { name, mastery, plan, status } of cases) {
  test(`in a platform, ${name}`, async () => {
    // At the series' end the runtime holds the score out of 100, the status, the session time
    // and ten interactions with their results, committed; the session is finished when the page goes.
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(`${origin}/host.html?seed=5&mastery=${mastery}`);
    await playSeries(page, plan);

    const cmi = await page.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));
    const score = [...plan].filter((c) => c === 'R').length;
    assert.equal(cmi.core.score.raw, String(10 * score));
    assert.equal(cmi.core.score.min, '0');
    assert.equal(cmi.core.score.max, '100');
    assert.equal(cmi.core.lesson_status, status);
    assert.match(cmi.core.session_time, /^\d{4}:\d\d:\d\d\.\d\d$/);
    assert.notEqual(cmi.core.session_time, '0000:00:00.00');
    // The runtime's record of the interactions, by index.
    const interactions = Object.keys(cmi.interactions).sort((a, b) => a - b).map((key) => cmi.interactions[key]);
    assert.equal(interactions.length, 10);
    interactions.forEach((interaction, i) => {
      assert.equal(interaction.id, `q${i + 1}`);
      assert.equal(interaction.result, plan[i] === 'R' ? 'correct' : 'wrong', `q${i + 1}`);
      assert.ok(['numeric', 'fill-in'].includes(interaction.type), interaction.type);
      if (interaction.type === 'numeric')
        assert.match(interaction.student_response, /^\d+(\.\d+)?$/);
      else
        assert.ok(plan[i] === 'R' ? /^\d+(,\d+)?$/.test(interaction.student_response) : interaction.student_response === '?');
      assert.match(interaction.latency, /^\d{4}:\d\d:\d\d\.\d\d$/);
    });
    // Committed as the series went, never finished while the page stays.
    assert.deepEqual([...new Set(await page.evaluate(() => window.calls))], ['LMSInitialize', 'LMSCommit']);

    // The embedding page gets the same figures.
    const received = await page.evaluate(() => window.received);
    assert.equal(received.length, 1);
    assert.equal(received[0].virgolande, 'serie-terminee');
    const values = Object.fromEntries(received[0].values);
    assert.equal(values['cmi.core.score.raw'], String(10 * score));
    assert.equal(values['cmi.core.lesson_status'], status);
    assert.equal(values['cmi.interactions.9.result'], interactions[9].result);

    // Leaving the page ends the session.
    await page.evaluate(() => { document.querySelector('iframe').src = 'about:blank'; });
    await page.waitForFunction(() => window.calls.includes('LMSFinish'));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('outside a platform, an embedding page alone hears of the series', async () => {
  // Without an API nothing is looked for again or fails; the figures still reach the parent.
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(`${origin}/host.html?seed=5&api=none`);
  await playSeries(page, 'RRWRRRRRRR');
  const received = await page.evaluate(() => window.received);
  assert.equal(received.length, 1);
  const values = Object.fromEntries(received[0].values);
  assert.equal(values['cmi.core.score.raw'], '90');
  assert.equal(values['cmi.core.lesson_status'], 'completed');
  assert.equal(values['cmi.interactions.2.result'], 'wrong');
  assert.deepEqual(errors, []);
  await context.close();
});

test('settings fixed in a package reach the game through its launch parameters', async () => {
  // A package built for "niveaux=2&questions=placer" launches the game with those settings.
  const work = mkdtempSync(path.join(tmpdir(), 'virgolande-scorm-settings-'));
  try {
    const zip = path.join(work, 'package.zip');
    execFileSync('cmake', [`-DSITE=${process.env.VIRGOLANDE_SITE}`, `-DOUTPUT=${zip}`, `-DSTAGING=${path.join(work, 'staging')}`,
                           `-DSCHEMAS=${folder}`, '-DSETTINGS=niveaux=2&questions=placer',
                           '-P', fileURLToPath(new URL('../scormpackage.cmake', import.meta.url))]);
    const manifest = execFileSync('unzip', ['-p', zip, 'imsmanifest.xml'], { encoding: 'utf8' });
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(`${origin}/package/manifest.webmanifest`);
    const parameters = await page.evaluate((text) => {
      const xml = new DOMParser().parseFromString(text, 'application/xml');
      return xml.getElementsByTagName('parsererror').length ? null : xml.getElementsByTagName('item')[0].getAttribute('parameters');
    }, manifest);
    assert.equal(parameters, '?niveaux=2&questions=placer');

    // As a platform launches the SCO: its href with the item's parameters.
    await page.goto(`${origin}/package/index.html${parameters}&seed=5`);
    await gameReady(page);
    const g = driver(page);
    assert.equal((await g.state()).phase, 'ready');
    assert.equal((await g.state()).level, 2);
    await g.click('depart');
    assert.equal((await g.state()).placing, true);
    await context.close();
  } finally {
    rmSync(work, { recursive: true });
  }
});
