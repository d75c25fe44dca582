// Without a learning platform, the class's results by QR code: each pupil's report shows the
// series' result as a QR code; the teacher's page reads the codes one after another from a
// camera (Chromium's fake camera playing a video made of the codes) into the class's table,
// one row a pupil, equal to the reports, and downloads it as CSV.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import jsQR from 'jsqr';
import { serve, launch, openGame, playSeries, decodePng, chromiumOnly } from './harness.mjs';

const qrcode = createRequire(import.meta.url)('../node_modules/qrcode-generator');
const pupils = 20;

let server, origin, browser, work;
before(async () => {
  ({ server, origin } = await serve());
  browser = await launch();
  work = mkdtempSync(path.join(tmpdir(), 'virgolande-results-'));
});
after(async () => { await browser.close(); server.close(); rmSync(work, { recursive: true }); });

// The QR code of the report, as a reader sees it on the screen.
async function reportCode(page) {
  const shot = decodePng(await page.locator('#report-code svg').screenshot());
  const pixels = new Uint8ClampedArray(shot.width * shot.height * 4);
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x)
      pixels.set(shot.pixel(x, y), (y * shot.width + x) * 4);
  }
  return jsQR(pixels, shot.width, shot.height)?.data;
}

// A Y4M video (what Chromium's fake camera plays, in a loop): each code a moment, black
// modules on white, as a pupil's screen held to the camera.
function codesVideo(texts, file) {
  const width = 640, height = 480, framesEach = 4;
  const frames = [];
  for (const text of texts) {
    const code = qrcode(0, 'L');
    code.addData(String.fromCharCode(...new TextEncoder().encode(text)));
    code.make();
    const modules = code.getModuleCount();
    const cell = Math.floor(400 / (modules + 8));
    const left = Math.floor((width - modules * cell) / 2), top = Math.floor((height - modules * cell) / 2);
    const luma = Buffer.alloc(width * height, 235);
    for (let y = 0; y < modules * cell; ++y) {
      for (let x = 0; x < modules * cell; ++x) {
        if (code.isDark(Math.floor(y / cell), Math.floor(x / cell)))
          luma[(top + y) * width + left + x] = 16;
      }
    }
    const frame = Buffer.concat([Buffer.from('FRAME\n'), luma, Buffer.alloc(width * height / 2, 128)]);
    for (let i = 0; i < framesEach; ++i)
      frames.push(frame);
  }
  writeFileSync(file, Buffer.concat([Buffer.from(`YUV4MPEG2 W${width} H${height} F8:1 Ip A1:1 C420jpeg\n`), ...frames]));
}

test('twenty reports\' codes read by the teacher\'s camera make the class\'s table and its CSV', { skip: chromiumOnly }, async () => {
  // Each pupil's series (level 1, a plan of right and wrong answers of its own), its report's code.
  const plans = Array.from({ length: pupils }, (_, n) => [...'RRRRRRRRRR'].map((c, i) => ((i * 7 + n) % 5 === 0 ? 'W' : c)).join(''));
  const texts = [];
  for (const [n, plan] of plans.entries()) {
    const g = await openGame(browser, origin, { seed: 40 + n });
    await playSeries(g, plan);
    await g.click('detail');
    await g.page.locator('#report-code svg').waitFor();
    const text = await reportCode(g.page);
    const fields = text.split('|');
    // Versioned, the level, no code, the score, one cell a question, the ideas.
    assert.deepEqual(fields.slice(0, 4), ['VGR1', '1', '', String([...plan].filter((c) => c === 'R').length)]);
    assert.equal(fields.length, 4 + 10 + 1);
    fields.slice(4, 14).forEach((cell, i) => assert.match(cell, plan[i] === 'R' ? /^juste, \d+\u00a0s$/ : / au lieu de \d+,\d+, \d+\u00a0s$/));
    texts.push(text);
    await g.close();
  }
  assert.equal(new Set(texts).size, pupils);

  const video = path.join(work, 'codes.y4m');
  codesVideo(texts, video);
  const camera = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--use-fake-device-for-media-stream',
           '--use-fake-ui-for-media-stream', `--use-file-for-fake-video-capture=${video}`],
  });
  try {
    const context = await camera.newContext({ viewport: { width: 1100, height: 900 }, serviceWorkers: 'block',
                                              acceptDownloads: true });
    await context.grantPermissions(['camera'], { origin });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(`${origin}/enseignant.html`);
    await page.click('#scan');
    const rows = page.locator('#class tbody tr');
    // The teacher types each first name, then the next code the camera sees is that pupil's.
    for (let n = 0; n < pupils; ++n) {
      await page.fill('#pupil', `Élève ${n + 1}`);
      await page.waitForFunction((count) => document.querySelectorAll('#class tbody tr').length === count, n + 1);
    }
    const table = await rows.evaluateAll((lines) => lines.map((line) => [...line.cells].map((cell) => cell.textContent)));
    assert.deepEqual(table.map((row) => row[0]), Array.from({ length: pupils }, (_, n) => `Élève ${n + 1}`));
    // Each row is one report: its level, code, score and cells as the code holds them, the
    // ideas by name; every report once.
    const ideaNames = JSON.parse(await page.textContent('#ideas'));
    const expected = texts.map((text) => {
      const fields = text.split('|');
      return [...fields.slice(1, 14), fields[14].split(',').filter(Boolean).map((n) => ideaNames[n]).join(' ; ')];
    });
    assert.deepEqual(table.map((row) => row.slice(1)).sort(), expected.sort());
    assert.equal(await page.locator('#class thead th').count(), 1 + 3 + 10 + 1);

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#csv')]);
    const csv = readFileSync(await download.path(), 'utf8');
    const lines = csv.replace(/^\ufeff/, '').trimEnd().split('\r\n');
    assert.equal(lines.length, 1 + pupils);
    assert.match(lines[0], /^"Prénom";"Niveau";"Série";"Score sur 10";"Q1";/);
    assert.ok(lines[1].startsWith(`"Élève 1";"1";"";"${table[0][3]}";`));
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await camera.close();
  }
});
