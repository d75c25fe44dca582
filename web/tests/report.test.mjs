// The series report on the page: "Voir le détail" after a series shows the game's lines,
// and the browser's print gives them on one A4 page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, launch, openGame, answer, impreciseMessage, finalMessage } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const flat = (text) => text.replace(/\s+/g, ' ').trim();
// Without white space, as a wrapped cell reads whatever its breaks.
const solid = (text) => text.replace(/\s+/g, '');

// Plays a series: the first placing validated untouched (refused), every third answer right.
// Returns what each question asked and whether it was answered right.
async function playScriptedSeries(g, level) {
  await g.click(`level${level}`);
  await g.click('depart');
  const asked = [];
  let refused = false;
  for (let i = 1; i <= 10; ++i) {
    const game = await g.state();
    if (game.placing && !refused) {
      await g.click('valid');
      await g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      assert.equal(await g.message(), impreciseMessage);
      await g.dismiss();
      refused = true;
      asked.push({ ...game, refused: true });
    } else {
      asked.push({ ...game, refused: false });
    }
    const right = i % 3 === 0;
    asked[i - 1].right = right;
    await answer(g, right);
    if (!right || i === 10) {
      await g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      await g.dismiss();
      if (!right && i < 10)
        await g.click('ok');
      if (!right && i === 10) {
        await g.click('ok');
        await g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
        assert.equal(await g.message(), finalMessage(3));
        await g.dismiss();
      }
    }
  }
  return asked;
}

const reportLines = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#report-lines p')].map((p) => p.textContent));
// The table as a screen reader walks it: the column headings, then each row's cells.
const reportTable = (page) => page.evaluate(() => {
  const table = document.getElementById('report-table');
  return {
    columns: [...table.querySelectorAll('thead th[scope=col]')].map((th) => th.textContent),
    rows: [...table.tBodies[0].rows].map((row) => [...row.cells].map((cell) => cell.textContent)),
    rowHeads: [...table.tBodies[0].rows].map((row) => row.cells[0].tagName === 'TH' && row.cells[0].scope === 'row'),
  };
});

for (const level of [1, 2, 3]) {
  test(`level ${level}: the report of the series, on screen and printed`, async () => {
    // A table row per question says what was asked, the answer, a refused placing, right or
    // wrong; the heading names every setting and leaves a line for the pupil's name.
    const g = await openGame(browser, origin, { seed: 30 + level });
    const { page } = g;
    assert.deepEqual(g.errors, []);
    const asked = await playScriptedSeries(g, level);
    assert.equal((await g.state()).phase, 'choosingLevel');
    await g.click('detail');
    await page.waitForSelector('#report[open]');
    const lines = await reportLines(page);
    assert.equal(lines.length, 4);
    assert.match(lines[0], /^Série le \d\d\/\d\d\/\d{4} à \d\d:\d\d, durée /);
    assert.match(lines[1], new RegExp(`^Niveau ${level} : graduation en `));
    assert.match(lines[2], /bouton «\u00A0Quitter\u00A0» montré ; aides non ; lecture à voix haute jamais, /);
    assert.equal(lines[3], 'Score : 3 sur 10.');
    assert.match(await page.textContent('#report-name'), /^Nom\u00A0: _+ +Classe\u00A0: _+$/);
    const table = await reportTable(page);
    assert.deepEqual(table.columns, ['N°', 'Consigne', "Réponse de l'élève", 'Juste ou faux, et pourquoi', 'Temps']);
    assert.equal(table.rows.length, 10);
    assert.deepEqual(table.rowHeads, Array(10).fill(true));
    asked.forEach((question, i) => {
      const [number, what, typed, result] = table.rows[i];
      const where = `question ${i + 1}: ${table.rows[i].join(' | ')}`;
      assert.equal(number, `${i + 1}`, where);
      assert.equal(what, question.placing ? `Placer ${question.abscissa}` : "Lire l'abscisse de A", where);
      assert.equal(typed.includes('refusé 1 fois'), question.refused, where);
      if (question.right)
        assert.equal(result, 'juste', where);
      else
        assert.ok(result.startsWith(`faux, la bonne réponse est ${question.abscissa}.`), where);
      if (!question.placing)
        assert.equal(typed, question.right ? question.abscissa : '?', where);
    });
    assert.ok(asked.some((question) => question.refused));

    // Printed with the page's print rules: the report alone, on one A4 page.
    const folder = mkdtempSync(path.join(tmpdir(), 'virgolande-report-'));
    try {
      const pdf = path.join(folder, 'rapport.pdf');
      writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
      assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /Pages:\s+1\n/);
      const read = flat(execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' }));
      assert.ok(read.startsWith('VIRGOLANDE : le détail de la série'), read);
      for (const line of lines)
        assert.ok(read.includes(flat(line)), line);
      // The cells, read in the order they were laid out, whatever their lines' breaks.
      const cells = solid(execFileSync('pdftotext', ['-raw', '-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' }));
      for (const row of table.rows) {
        for (const cell of row)
          assert.ok(cells.includes(solid(cell)), cell);
      }
      assert.ok(!read.includes('Imprimer'), 'the buttons stay off the paper');
      assert.ok(!read.includes('Choisissez votre niveau'), 'the exercise stays off the paper');
    } finally {
      rmSync(folder, { recursive: true });
    }

    await g.click('report-close');
    assert.equal(await page.evaluate(() => document.getElementById('report').open), false);
    await g.click(`level${level}`);
    assert.equal(await page.evaluate(() => document.getElementById('detail').hidden), false);
    await g.click('depart');
    assert.equal(await page.evaluate(() => document.getElementById('detail').hidden), true);
    assert.deepEqual(g.errors, []);
    await g.close();
  });
}

test('the answers in the report keep the spaces the pupil typed', async () => {
  // " 4,7 " typed shows as "·4,7·" in its cell, the mark explained below the table: the
  // browser collapses no space of an answer.
  const g = await openGame(browser, origin, { seed: 7, settings: 'questions=lire' });
  const { page } = g;
  await g.click('level1');
  await g.click('depart');
  const typed = [];
  for (let i = 1; i <= 10; ++i) {
    const game = await g.state();
    await g.click('rep');
    await page.keyboard.press('Control+A');
    typed.push(` ${game.abscissa} `);
    await page.keyboard.type(typed[i - 1]);
    await g.click('valid');
    await page.waitForFunction((index) => window.virgolande.messageOpen()
      || window.virgolande.state().question !== index || window.virgolande.state().phase !== 'asking', i,
    { polling: 5 });
    while (await page.evaluate(() => window.virgolande.messageOpen())) {
      await g.dismiss();
      if ((await g.state()).phase === 'correcting')
        await g.click('ok');
    }
  }
  await g.click('detail');
  await page.waitForSelector('#report[open]');
  const table = await reportTable(page);
  assert.deepEqual(table.rows.map((row) => row[2]), typed.map((text) => text.replaceAll(' ', '·')));
  assert.equal(await page.textContent('#report-note'), '·\u00A0: un espace tapé par l\'élève.');
  assert.deepEqual(g.errors, []);
  await g.close();
});
