// The sheet of exercises on paper, from the teacher's page: the series of a code as the game
// draws it on screen (the desktop's series printer says which), printed by the page's own
// print rules, read back with poppler's tools, qpdf and zbar.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { AxeBuilder } from '@axe-core/playwright';
import { serve, launch } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const printer = process.env.VIRGOLANDE_PRINTSERIES;
const flat = (text) => text.replace(/[\s\u00a0]+/g, ' ').trim();
const solid = (text) => text.replace(/[\s\u00a0]+/g, '');

// A page whose printing is recorded rather than opened.
async function newPage() {
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 }, serviceWorkers: 'block' });
  await context.addInitScript(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  const errors = [];
  context.on('page', (page) => page.on('pageerror', (error) => errors.push(error)));
  return { context, page: await context.newPage(), errors };
}

// The sheet's page, once it has opened the printing or said what it lacks.
async function sheetShown(page) {
  await page.waitForFunction(() => window.printed > 0 || !document.getElementById('problem').hidden);
  return page.evaluate(() => ({
    printed: window.printed,
    problem: document.getElementById('problem').hidden ? null : document.getElementById('problem').textContent,
    questions: [...document.querySelectorAll('.sheet .question p')].map((p) => p.textContent),
    key: [...document.querySelectorAll('.key .question p')].map((p) => p.textContent),
    bands: [...document.querySelectorAll('.sheet .question svg.band')].map((svg) => svg.getAttribute('aria-label')
      .replace(/\s+/g, ' ')),
    heading: document.querySelector('.sheet p')?.textContent,
    link: document.querySelector('.class-link')?.href,
  }));
}

const box = (name, value) => `input[name=${name}][value="${value}"]`;

test('« Imprimer la fiche » opens the sheet of the settings chosen, and its printing', async () => {
  // The teacher's choices, the key left out, reach the sheet, which opens the browser's printing.
  const { context, page, errors } = await newPage();
  await page.goto(`${origin}/enseignant.html`);
  assert.equal(flat(await page.textContent('#sheet-needs')), 'Une fiche se fait pour un seul niveau et un code de série.');
  await page.uncheck(box('niveaux', 1));
  await page.uncheck(box('niveaux', 3));
  await page.check(box('questions', 'lire'));
  await page.fill('#serie', 'cm2b');
  await page.uncheck('#with-key');
  const [sheet] = await Promise.all([context.waitForEvent('page'), page.click('#print-sheet')]);
  await sheet.waitForLoadState();
  assert.equal(new URL(sheet.url()).search, '?niveaux=2&questions=lire&serie=CM2B&corrige=non');
  const shown = await sheetShown(sheet);
  assert.equal(shown.printed, 1);
  assert.equal(shown.questions.length, 10);
  assert.deepEqual(shown.key, []);
  assert.equal(shown.link, `${origin}/?niveaux=2&questions=lire&serie=CM2B`);
  assert.deepEqual((await new AxeBuilder({ page: sheet }).analyze()).violations.map((v) => v.id), []);
  assert.deepEqual(errors, []);
  await context.close();
});

// The series printer's line: "CM2B 2 melange: P3/11,84 L0/5,77 ...", a question a word.
function printedSeries(code, level, kinds) {
  const line = execFileSync(printer, [code, level, kinds], { encoding: 'utf8' }).trim();
  return line.slice(line.indexOf(':') + 1).trim().split(' ').map((word) => ({
    placing: word[0] === 'P', abscissa: word.slice(word.indexOf('/') + 1),
  }));
}

for (const code of ['CM2B', 'ECOLE2026']) {
  for (const level of ['1', '2', '3']) {
    for (const kinds of ['melange', 'placer', 'lire']) {
      test(`serie=${code}, level ${level}, ${kinds}: the screen's questions on the sheet and in its key`,
        { skip: !printer && 'no series printer' }, async () => {
          // The sheet asks what the screen asks for the same code, and its key gives the right answers.
          const { context, page, errors } = await newPage();
          await page.goto(`${origin}/fiche.html?niveaux=${level}&questions=${kinds}&serie=${code}`);
          const shown = await sheetShown(page);
          assert.equal(shown.problem, null);
          assert.ok(shown.heading.startsWith(`Série ${code}, `), shown.heading);
          printedSeries(code, level, kinds).forEach(({ placing, abscissa }, i) => {
            const asked = flat(shown.questions[i]);
            const key = flat(shown.key[i]);
            if (placing) {
              assert.ok(asked.startsWith(`${i + 1}. Placez le point A`) && asked.endsWith(` ${abscissa}`), asked);
              assert.equal(key, `${i + 1}. Placer ${abscissa} : le point A est sur la croix rouge.`);
            } else {
              assert.equal(asked, `${i + 1}. L'abscisse du point A est : ____________`);
              assert.equal(key, `${i + 1}. L'abscisse du point A est ${abscissa}.`);
            }
            assert.match(shown.bands[i], /^Droite graduée : [\d,]+, [\d,]+, [\d,]+, [\d,]+$/);
          });
          assert.equal(shown.questions.length, 10);
          assert.deepEqual(errors, []);
          await context.close();
        });
    }
  }
}

for (const [settings, problem] of [
  ['niveaux=1,2&serie=CM2B', 'Une fiche se fait pour un seul niveau et un code de série.'],
  ['niveaux=2', 'Une fiche se fait pour un seul niveau et un code de série.'],
  ['niveaux=2&serie=CM2B&corrige=peut-etre',
   'Réglage corrige : « peut-etre » n\'est pas accepté ; valeurs possibles : oui ou non.'],
]) {
  test(`fiche.html?${settings}: said, nothing printed`, async () => {
    // A sheet is one level's series from a code; what it lacks is said, and nothing is printed.
    const { context, page } = await newPage();
    await page.goto(`${origin}/fiche.html?${settings}`);
    const shown = await sheetShown(page);
    assert.equal(flat(shown.problem), problem);
    assert.equal(shown.printed, 0);
    assert.deepEqual(shown.questions, []);
    assert.equal(await page.isDisabled('#print'), true);
    await context.close();
  });
}

const run = (program, ...args) => execFileSync(program, args, { encoding: 'utf8' });

test('the sheet printed: A4, every question whole on a page, the key on a sheet of its own, drawn without a picture', async () => {
  // Printed by the page's rules, the sheet holds its header and ten questions, each with its
  // labels on the page of its instruction; the key starts a new sheet of paper (an odd page);
  // the lines are vector drawings; the QR code reads back as the class link.
  const folder = mkdtempSync(path.join(tmpdir(), 'virgolande-sheet-'));
  try {
    for (const withKey of [true, false]) {
      const { context, page } = await newPage();
      await page.goto(`${origin}/fiche.html?niveaux=3&serie=CM2B${withKey ? '' : '&corrige=non'}`);
      const shown = await sheetShown(page);
      const pdf = path.join(folder, `fiche-${withKey}.pdf`);
      writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
      await context.close();

      const info = run('pdfinfo', pdf);
      assert.match(info, /\(A4\)/);
      const pages = Number(info.match(/Pages:\s+(\d+)/)[1]);
      const texts = Array.from({ length: pages },
        (_, i) => solid(run('pdftotext', '-raw', '-enc', 'UTF-8', '-f', `${i + 1}`, '-l', `${i + 1}`, pdf, '-')));
      assert.ok(texts[0].startsWith(solid("VIRGOLANDE : fiche d'exercices")), texts[0]);
      assert.ok(texts[0].includes(solid('Nom : ______________________ Classe : __________ Date : __________')));
      assert.ok(texts[0].includes(solid(shown.heading)));
      const keyPage = texts.findIndex((text) => text.includes(solid('VIRGOLANDE : corrigé de la fiche'))) + 1;
      assert.equal(keyPage > 0, withKey);
      if (withKey)
        assert.equal(keyPage % 2, 1, 'the key starts on the front of a sheet of paper');
      const questionsEnd = withKey ? keyPage - 1 : pages;
      for (const [list, from, to] of [[shown.questions, 1, questionsEnd], ...(withKey ? [[shown.key, keyPage, pages]] : [])]) {
        list.forEach((text, i) => {
          const page = texts.findIndex((t, p) => p + 1 >= from && t.includes(solid(text))) + 1;
          assert.ok(page >= from && page <= to, text);
          // Its labels, after it, on its own page.
          let at = texts[page - 1].indexOf(solid(text));
          for (const label of shown.bands[i].replace('Droite graduée : ', '').split(', ')) {
            at = texts[page - 1].indexOf(label, at);
            assert.ok(at >= 0, `${text}: ${label}`);
          }
        });
      }
      assert.equal(run('pdfimages', '-list', pdf).trim().split('\n').length, 2, 'no raster image');
      run('qpdf', '--check', pdf);
      run('pdftoppm', '-r', '150', '-f', '1', '-l', '1', '-png', pdf, path.join(folder, `page-${withKey}`));
      assert.equal(run('zbarimg', '-q', '--raw', path.join(folder, `page-${withKey}-1.png`)).trim(),
                   `${origin}/?niveaux=3&serie=CM2B`);
    }
  } finally {
    rmSync(folder, { recursive: true });
  }
});
