// A teacher's settings in the page's address: what the page offers and asks, a bad value
// said above the level choice with the game played as if none were given, and a series
// code drawing here the very questions the desktop's build draws.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { serve, launch, openGame, answer, finalMessage } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const settingsError = (page) => page.evaluate(() => document.getElementById('settings-error')?.textContent ?? '');
const checked = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#stage > [aria-checked=true]')].map((e) => e.id));
const focused = (page) => page.evaluate(() => document.activeElement.id);

const starts = [
  { settings: '', visible: ['asklevel', 'level1', 'level2', 'level3', 'quit', 'welcome'], phase: 'choosingLevel' },
  { settings: 'niveaux=2', visible: ['asklevel', 'depart', 'level2', 'quit', 'welcome'], phase: 'ready',
    checked: ['level2'], focus: 'depart' },
  { settings: 'niveaux=1,3', visible: ['asklevel', 'level1', 'level3', 'quit', 'welcome'], phase: 'choosingLevel' },
  { settings: 'quitter=non', visible: ['asklevel', 'level1', 'level2', 'level3', 'welcome'], phase: 'choosingLevel' },
  { settings: 'serie=cm2b', visible: ['asklevel', 'level1', 'level2', 'level3', 'quit', 'serie', 'welcome'],
    phase: 'choosingLevel', serie: 'Série CM2B' },
  // A refused setting: the page plays as with none, the aids' "?" and loudspeaker shown.
  { settings: 'niveaux=4&quitter=non', visible: ['aide', 'asklevel', 'ecouter', 'level1', 'level2', 'level3', 'quit', 'welcome'],
    phase: 'choosingLevel', error: 'Réglage niveaux : « 4 » n\'est pas accepté ; valeurs possibles : 1, 2, 3 ou '
      + 'plusieurs séparés par des virgules (par exemple 1,3).' },
  { settings: 'couleur=rouge', visible: ['aide', 'asklevel', 'ecouter', 'level1', 'level2', 'level3', 'quit', 'welcome'],
    phase: 'choosingLevel',
    error: 'Réglage inconnu « couleur » : les réglages sont niveaux, questions, serie, quitter, aides, lecture et '
      + 'lecture-nombres.' },
];

for (const start of starts) {
  test(`the start with "${start.settings}"`, async () => {
    // The page offers what the address sets, one level alone already chosen; a bad value is
    // said in French and the page offers everything, as with no settings.
    const g = await openGame(browser, origin, { settings: start.settings });
    assert.deepEqual(await g.visibleNames(), start.visible);
    assert.equal((await g.state()).phase, start.phase);
    assert.equal(await settingsError(g.page), start.error ?? '');
    assert.deepEqual(await checked(g.page), start.checked ?? []);
    if (start.focus)
      assert.equal(await focused(g.page), start.focus);
    if (start.serie)
      assert.equal(await g.textOf('serie'), start.serie);
    assert.deepEqual(g.errors, []);
    await g.close();
  });
}

// Plays a whole series right, from a page where one level is offered, and gives the
// questions as the series printer writes them.
async function playedSeries(g) {
  await g.click('depart');
  const questions = [];
  for (let i = 1; i <= 10; ++i) {
    const game = await g.state();
    assert.equal(game.question, i);
    questions.push(`${game.placing ? 'P' : 'L'}${game.shift}/${game.abscissa}`);
    await answer(g, true);
    if (i === 10) {
      await g.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      assert.equal(await g.message(), finalMessage(10));
      await g.dismiss();
    }
  }
  return questions;
}

for (const kinds of ['placer', 'lire']) {
  test(`questions=${kinds}: every question of that kind, series after series`, async () => {
    // One kind set: every question of two series is of that kind, and the level offered stays chosen.
    const g = await openGame(browser, origin, { settings: `niveaux=1&questions=${kinds}` });
    for (let round = 0; round < 2; ++round) {
      const questions = await playedSeries(g);
      assert.deepEqual(questions.map((q) => q[0]), Array(10).fill(kinds === 'placer' ? 'P' : 'L'));
      assert.equal((await g.state()).phase, 'ready');
    }
    await g.close();
  });
}

const printer = process.env.VIRGOLANDE_PRINTSERIES;
for (const [code, level, kinds] of [['CM2B', '2', 'melange'], ['A', '3', 'placer'], ['ECOLE2026', '1', 'lire']]) {
  test(`serie=${code}, level ${level}, ${kinds}: the desktop's questions`, { skip: !printer && 'no series printer' },
    async () => {
      // A code gives on the page, whatever the clock, the ten questions the desktop's build gives.
      const expected = execFileSync(printer, [code, level, kinds], { encoding: 'utf8' }).trim();
      for (const seed of [1, 2]) {
        const g = await openGame(browser, origin, { seed, settings: `serie=${code}&niveaux=${level}&questions=${kinds}` });
        assert.equal(`${code} ${level} ${kinds}: ${(await playedSeries(g)).join(' ')}`, expected);
        await g.close();
      }
    });
}
