// A SCORM package made by the teacher's page, in the browser: the settings chosen on the page
// as the launch's parameters, the mastery score and the score kept in its manifest, valid
// against the SCORM 1.2 schemas; played in scorm-again as a platform plays it (its
// masteryscore as mastery_score, its datafromlms as launch_data), the settings apply.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, launch, driver, answer, site } from './harness.mjs';

const runtime = createRequire(import.meta.url).resolve('scorm-again/scorm12');
const defaultPackage = process.env.VIRGOLANDE_SCORM_PACKAGE;

// The platform: scorm-again with what it read in the manifest, the package in a frame.
const hostPage = `<!doctype html><meta charset="utf-8"><title>Plateforme</title>
<style>html, body { margin: 0; height: 100%; } iframe { position: fixed; inset: 0; width: 100%; height: 100%; border: 0; }</style>
<script src="scorm12.js"></script>
<script>
const address = new URLSearchParams(location.search);
window.API = new Scorm12API({ logLevel: 5 });
window.API.loadFromJSON(JSON.parse(address.get('record')));
</script>
<iframe></iframe>
<script>document.querySelector('iframe').src = 'made/index.html' + address.get('launch');</script>`;

let server, origin, browser, work;
before(async () => {
  ({ server, origin } = await serve());
  browser = await launch();
  work = mkdtempSync(path.join(tmpdir(), 'virgolande-teacher-package-'));
});
after(async () => { await browser.close(); server.close(); rmSync(work, { recursive: true }); });

// A series from "Nouvelle série" (the one level offered is chosen already); 'R' right, 'W' wrong.
async function playFromReady(g, plan) {
  const messageShown = () => g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  await g.click('depart');
  for (const mark of plan) {
    await answer(g, mark === 'R');
    if (mark !== 'R') {
      await messageShown();
      await g.dismiss();
      await g.click('ok');
    }
  }
  await messageShown();
  await g.dismiss();
}

const listing = (zip) => execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).split('\n').filter(Boolean).sort();

test('the teacher\'s page makes a valid package whose settings, mastery score and kept score apply', async () => {
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 }, serviceWorkers: 'block',
                                             acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(`${origin}/enseignant.html`);
  // Level 2 only, placing only; mastery 80, the best series kept.
  await page.uncheck('input[name=niveaux][value="1"]');
  await page.uncheck('input[name=niveaux][value="3"]');
  await page.check('input[name=questions][value="placer"]');
  await page.fill('#mastery', '80');
  await page.check('input[name=note][value="meilleure"]');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#make-package')]);
  assert.equal(download.suggestedFilename(), 'virgolande-scorm12.zip');
  const zip = path.join(work, 'made.zip');
  await download.saveAs(zip);
  assert.equal(await page.locator('#package-made').isVisible(), true);

  // The same files as the build's package, its manifest valid and carrying the choices.
  assert.deepEqual(listing(zip), listing(defaultPackage));
  const unzipped = path.join(work, 'made');
  execFileSync('unzip', ['-q', zip, '-d', unzipped]);
  execFileSync('xmllint', ['--noout', '--schema', 'adlcp_rootv1p2.xsd', 'imsmanifest.xml'], { cwd: unzipped, stdio: 'pipe' });
  const manifest = readFileSync(path.join(unzipped, 'imsmanifest.xml'), 'utf8');
  const read = await page.evaluate((text) => {
    const xml = new DOMParser().parseFromString(text, 'application/xml');
    const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
    const item = xml.getElementsByTagName('item')[0];
    return {
      parameters: item.getAttribute('parameters'),
      mastery: item.getElementsByTagNameNS(adlcp, 'masteryscore')[0]?.textContent,
      launchData: item.getElementsByTagNameNS(adlcp, 'datafromlms')[0]?.textContent,
    };
  }, manifest);
  assert.deepEqual(read, { parameters: '?niveaux=2&questions=placer', mastery: '80', launchData: 'note=meilleure' });
  for (const file of readdirSync(unzipped).filter((name) => name.endsWith('.js')))
    assert.deepEqual(readFileSync(path.join(unzipped, file)), readFileSync(path.join(site, file)), file);

  // Played as a platform plays it: level 2 ready, placing questions; 9 then 6 right answers
  // leave the best, 90, and "passed".
  const extra = { 'host.html': hostPage, 'scorm12.js': readFileSync(runtime) };
  for (const file of readdirSync(unzipped))
    extra[`made/${file}`] = readFileSync(path.join(unzipped, file));
  const platform = await serve(extra);
  try {
    const record = { student_data: { mastery_score: read.mastery }, launch_data: read.launchData };
    const host = await context.newPage();
    await host.goto(`${platform.origin}/host.html?${new URLSearchParams({ record: JSON.stringify(record),
                                                                         launch: `${read.parameters}&seed=3` })}`);
    await host.frameLocator('iframe').locator('#stage').waitFor();
    const inner = host.frames().find((f) => f.url().includes('/made/index.html'));
    await inner.waitForFunction(() => window.virgolande && window.virgolande.ready);
    await inner.evaluate(() => window.virgolande.ready);
    const surface = {
      evaluate: (...args) => inner.evaluate(...args),
      waitForFunction: (...args) => inner.waitForFunction(...args),
      mouse: host.mouse,
      keyboard: host.keyboard,
    };
    const g = { page: surface, ...driver(surface) };
    const state = await g.state();
    assert.deepEqual([state.phase, state.level], ['ready', 2]);
    await playFromReady(g, 'RRRRRRRRRW');
    await playFromReady(g, 'RRRRRRWWWW');
    const cmi = await host.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));
    assert.equal(cmi.core.score.raw, '90');
    assert.equal(cmi.core.lesson_status, 'passed');
    const interactions = Object.values(cmi.interactions).filter((i) => i && i.id);
    assert.equal(interactions.length, 20);
    assert.ok(interactions.every((i) => i.type === 'numeric'));
  } finally {
    platform.server.close();
  }
  assert.deepEqual(errors, []);
  await context.close();
});
