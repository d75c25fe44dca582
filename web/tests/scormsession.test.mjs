// A pupil's attempt as a learning platform records it, with scorm-again as the platform:
// the score out of 100 against the mastery score, a series left in the middle and resumed at
// the next launch, "Quitter" then "Recommencer" in one session, every series' interactions
// after the last, a value the platform refuses said to the pupil, and the package's manifest
// valid against the SCORM 1.2 schemas it carries.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, driver, answer, playSeries } from './harness.mjs';

const packageZip = process.env.VIRGOLANDE_SCORM_PACKAGE;
const runtime = createRequire(import.meta.url).resolve('scorm-again/scorm12');

// The platform: scorm-again as window.API, started from what the address carries as JSON
// (a mastery score, launch data, a session to resume: as a platform loads its record), every
// call counted and the values named in ?refuse= refused; the package in a frame filling the page.
const hostPage = `<!doctype html><meta charset="utf-8"><title>Plateforme</title>
<style>html, body { margin: 0; height: 100%; } iframe { position: fixed; inset: 0; width: 100%; height: 100%; border: 0; }</style>
<script src="scorm12.js"></script>
<script>
const address = new URLSearchParams(location.search);
window.calls = [];
window.API = new Scorm12API({ logLevel: 5 });
if (address.get('record'))
  window.API.loadFromJSON(JSON.parse(address.get('record')));
const refused = (address.get('refuse') || '').split(',');
for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish', 'LMSSetValue']) {
  const call = window.API[name].bind(window.API);
  window.API[name] = (...args) => {
    window.calls.push(name === 'LMSSetValue' ? args[0] : name);
    return name === 'LMSSetValue' && refused.includes(args[0]) ? 'false' : call(...args);
  };
}
</script>
<iframe></iframe>
<script>document.querySelector('iframe').src = 'package/index.html?seed=' + address.get('seed');</script>`;

let server, origin, browser, folder;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'virgolande-scorm-session-'));
  execFileSync('unzip', ['-q', packageZip, '-d', folder]);
  const extra = { 'host.html': hostPage, 'scorm12.js': readFileSync(runtime) };
  for (const file of readdirSync(folder))
    extra[`package/${file}`] = readFileSync(path.join(folder, file));
  ({ server, origin } = await serve(extra));
  browser = await launch();
});
after(async () => { await browser.close(); server.close(); rmSync(folder, { recursive: true }); });

// The platform page with the package's game ready in its frame, and a driver of that frame
// (its points are the page's).
async function openPlatform(context, { seed = 5, record, refuse } = {}) {
  const page = await context.newPage();
  const query = new URLSearchParams({ seed: String(seed) });
  if (record)
    query.set('record', JSON.stringify(record));
  if (refuse)
    query.set('refuse', refuse.join(','));
  await page.goto(`${origin}/host.html?${query}`);
  return { page, g: await framedGame(page) };
}

async function framedGame(page) {
  await page.frameLocator('iframe').locator('#stage').waitFor();
  const inner = page.frames().find((f) => f.url().includes('/package/index.html'));
  await inner.waitForFunction(() => window.virgolande && window.virgolande.ready);
  await inner.evaluate(() => window.virgolande.ready);
  const surface = {
    evaluate: (...args) => inner.evaluate(...args),
    waitForFunction: (...args) => inner.waitForFunction(...args),
    mouse: page.mouse,
    keyboard: page.keyboard,
  };
  return { page: surface, frame: inner, ...driver(surface) };
}

const cmiOf = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi)));
const interactionsOf = (cmi) => Object.keys(cmi.interactions).filter((key) => /^\d+$/.test(key))
  .sort((a, b) => a - b).map((key) => cmi.interactions[key]);

// Answers with OK after each correction.
async function answerAll(g, plan) {
  for (const mark of plan) {
    await answer(g, mark === 'R');
    if (mark !== 'R') {
      await g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      await g.dismiss();
      await g.click('ok');
    }
  }
}

const leave = async (page) => {
  await page.evaluate(() => { document.querySelector('iframe').src = 'about:blank'; });
  await page.waitForFunction(() => window.calls.includes('LMSFinish'));
};

test('mastery score 80: 8, 9 and 10 out of 10 passed, 7 failed, each series recorded after the last', async () => {
  // The platform's grade is score.raw out of 100, compared with a mastery score out of 100;
  // series after series in one session, the last one's score is kept and every one's
  // interactions follow the earlier ones, each with the right answer.
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
  const { page, g } = await openPlatform(context, { record: { student_data: { mastery_score: '80' } } });
  const plans = [['RRRRRRRWWW', 'failed'], ['RRRRRRRRWW', 'passed'], ['WRRRRRRRRR', 'passed'], ['RRRRRRRRRR', 'passed']];
  for (const [n, [plan, status]] of plans.entries()) {
    await playSeries(g, plan);
    const cmi = await cmiOf(page);
    const score = [...plan].filter((c) => c === 'R').length;
    assert.deepEqual([cmi.core.score.raw, cmi.core.score.min, cmi.core.score.max], [String(10 * score), '0', '100']);
    assert.equal(cmi.core.lesson_status, status, plan);
    assert.equal(cmi.core.exit, '');
    assert.equal(cmi.suspend_data, '');
    assert.match(cmi.comments, new RegExp(`${score} sur 10`));
    const interactions = interactionsOf(cmi);
    assert.equal(interactions.length, 10 * (n + 1));
    interactions.slice(10 * n).forEach((interaction, i) => {
      assert.equal(interaction.id, `q${10 * n + i + 1}`);
      assert.equal(interaction.result, plan[i] === 'R' ? 'correct' : 'wrong');
      const right = interaction.correct_responses['0'].pattern;
      assert.match(right, interaction.type === 'numeric' ? /^\d+\.\d+$/ : /^\d+,\d+$/);
      if (plan[i] === 'R')
        assert.equal(interaction.student_response, right);
    });
  }
  assert.equal((await page.evaluate(() => window.calls)).filter((call) => call === 'LMSFinish').length, 0);
  await context.close();
});

test('a series left after four answers goes on at the next launch and ends with one score', async () => {
  // Left in the middle, the session is suspended with the series as it stands, and the status
  // is "incomplete"; the next launch, told to resume, shows question 5 with the score so far,
  // and the end of the series records its ten answers once.
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
  const first = await openPlatform(context, { seed: 8 });
  await first.g.click('level1');
  await first.g.click('depart');
  await answerAll(first.g, 'RWRR');
  const asked = (await first.g.state()).abscissa;
  await leave(first.page);
  const left = await cmiOf(first.page);
  assert.equal(left.core.lesson_status, 'incomplete');
  assert.equal(left.core.exit, 'suspend');
  assert.notEqual(left.core.session_time, '0000:00:00.00');
  assert.notEqual(left.suspend_data, '');
  assert.equal(interactionsOf(left).length, 0);

  // The platform's next session, as it loads its record.
  const record = { core: { entry: 'resume', lesson_status: left.core.lesson_status }, suspend_data: left.suspend_data };
  const next = await openPlatform(context, { seed: 1, record });
  const resumed = await next.g.state();
  assert.equal(resumed.phase, 'asking');
  assert.equal(resumed.question, 5);
  assert.equal(resumed.score, 3);
  assert.equal(resumed.abscissa, asked);
  await answerAll(next.g, 'RRRRRW');
  await next.g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  assert.match(await next.g.message(), /votre score est 8 sur 10/);
  await next.g.dismiss();
  const cmi = await cmiOf(next.page);
  assert.equal(cmi.core.score.raw, '80');
  assert.equal(cmi.core.lesson_status, 'completed');
  assert.equal(cmi.core.exit, '');
  assert.equal(cmi.suspend_data, '');
  assert.deepEqual(interactionsOf(cmi).map((i) => i.result),
                   [...'RWRRRRRRRW'].map((c) => (c === 'R' ? 'correct' : 'wrong')));
  assert.deepEqual(interactionsOf(cmi).map((i) => i.id), Array.from({ length: 10 }, (_, i) => `q${i + 1}`));
  await context.close();
});

test('after Quitter, Recommencer plays on in the same session and the next series is recorded', async () => {
  // "Quitter" closes nothing of the platform's session; "Recommencer" reloads the game, which
  // finds the session open and records the second series as q11 to q20; the session ends
  // only when the page is really left.
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
  const { page, g } = await openPlatform(context);
  await playSeries(g, 'RRWRRRRRRR');
  await g.click('quit');
  const frame = page.frameLocator('iframe');
  await frame.locator('#closed').waitFor();
  await frame.locator('#again').click();
  await page.waitForFunction(() => window.calls.filter((call) => call === 'LMSInitialize').length === 2);
  const again = await framedGame(page);
  assert.equal((await again.state()).phase, 'choosingLevel');
  await playSeries(again, 'WWRRRRRRRR');
  const cmi = await cmiOf(page);
  assert.equal(cmi.core.score.raw, '80');
  const interactions = interactionsOf(cmi);
  assert.deepEqual(interactions.map((i) => i.id), Array.from({ length: 20 }, (_, i) => `q${i + 1}`));
  assert.deepEqual(interactions.map((i) => i.result === 'correct'), [...'RRWRRRRRRRWWRRRRRRRR'].map((c) => c === 'R'));
  for (const interaction of interactions)
    assert.notEqual(interaction.correct_responses['0'].pattern, '');
  assert.equal(await again.frame.locator('#platform-error').count(), 0);
  assert.equal((await page.evaluate(() => window.calls)).includes('LMSFinish'), false);
  await leave(page);
  assert.equal((await page.evaluate(() => window.calls)).filter((call) => call === 'LMSFinish').length, 1);
  await context.close();
});

test('a value the platform refuses is said to the pupil', async () => {
  // A platform that will not keep the series in progress: the pupil reads a line, in French,
  // as soon as the series starts; the game plays on.
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: 'block' });
  const { g } = await openPlatform(context, { refuse: ['cmi.suspend_data'] });
  assert.equal(await g.frame.locator('#platform-error').count(), 0);
  await g.click('level1');
  await g.click('depart');
  const line = g.frame.locator('#platform-error');
  await line.waitFor();
  assert.equal(await line.getAttribute('role'), 'alert');
  assert.match(await line.textContent(), /^La plateforme .+ enseignant\.$/);
  assert.equal((await g.state()).phase, 'asking');
  await context.close();
});

test('the manifest is valid against the SCORM 1.2 schemas the package carries', () => {
  // xmllint, with the package's own copies of the schemas its manifest names; and a package
  // built with a mastery score and launch data carries them where platforms read them.
  const validate = (where) => execFileSync('xmllint', ['--noout', '--schema', 'adlcp_rootv1p2.xsd', 'imsmanifest.xml'],
                                           { cwd: where, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  validate(folder);
  const manifest = readFileSync(path.join(folder, 'imsmanifest.xml'), 'utf8');
  assert.match(manifest, /xsi:schemaLocation="http:\/\/www\.imsproject\.org\/xsd\/imscp_rootv1p1p2 imscp_rootv1p1p2\.xsd /);
  assert.doesNotMatch(manifest, /masteryscore|datafromlms/);

  const work = mkdtempSync(path.join(tmpdir(), 'virgolande-scorm-mastery-'));
  try {
    const zip = path.join(work, 'package.zip');
    execFileSync('cmake', [`-DSITE=${process.env.VIRGOLANDE_SITE}`, `-DOUTPUT=${zip}`, `-DSTAGING=${path.join(work, 'staging')}`,
                           `-DSCHEMAS=${folder}`, '-DMASTERY=80', '-DLAUNCH_DATA=note=meilleure',
                           '-P', fileURLToPath(new URL('../scormpackage.cmake', import.meta.url))]);
    const unzipped = path.join(work, 'unzipped');
    execFileSync('unzip', ['-q', zip, '-d', unzipped]);
    validate(unzipped);
    const made = readFileSync(path.join(unzipped, 'imsmanifest.xml'), 'utf8');
    assert.match(made, /<adlcp:masteryscore>80<\/adlcp:masteryscore>/);
    assert.match(made, /<adlcp:datafromlms>note=meilleure<\/adlcp:datafromlms>/);
  } finally {
    rmSync(work, { recursive: true });
  }
});
