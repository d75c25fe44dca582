// Whole series played on the page as a pupil plays them, with the phase table, the
// score, the jar and the messages checked after every step.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, snapshot, expectedVisible, finalMessage, wrongMessage, viewports, answer } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

async function checkPhase(page, welcome, where) {
  const seen = await snapshot(page);
  assert.deepEqual(seen.visible, expectedVisible(seen.game, welcome), `${where}: visible controls`);
  assert.equal(seen.jar, seen.game.score, `${where}: jar`);
  return seen;
}

const plans = { 'all right': 'RRRRRRRRRR', 'all wrong': 'WWWWWWWWWW', mixed: 'RWRRWWRWRW' };
const runs = [];
for (const level of [1, 2, 3]) {
  for (const plan of Object.keys(plans))
    runs.push({ level, plan, viewport: 'desktop' });
  runs.push({ level, plan: 'mixed', viewport: 'tablet' });
}

for (const { level, plan, viewport } of runs) {
  test(`level ${level}, ${plan}, ${viewport}`, async () => {
    // A series ends with the score announced and the level choice back, every answer judged by the game's rules.
    const g = await openGame(browser, origin, { seed: 10 + level, viewport: viewports[viewport] });
    const { page } = g;
    await checkPhase(page, true, 'start');
    await g.click(`level${level}`);
    await checkPhase(page, true, 'ready');
    await g.click('depart');
    let score = 0;
    for (let i = 0; i < 10; ++i) {
      const where = `question ${i + 1}`;
      const asked = await checkPhase(page, false, where);
      assert.equal(asked.game.question, i + 1, where);
      assert.equal(asked.game.phase, 'asking', where);
      const right = plans[plan][i] === 'R';
      await answer(g, right);
      score += right ? 1 : 0;
      if (!right) {
        await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
        assert.equal(await g.message(), wrongMessage, where);
        // The handler waits for OK: the correction is not drawn yet.
        await checkPhase(page, false, `${where}, message open`);
        await g.dismiss();
        const corrected = await checkPhase(page, false, `${where}, correction`);
        assert.equal(corrected.game.phase, 'correcting', where);
        if (corrected.game.placing) {
          assert.equal(corrected.pointA2, corrected.game.targetLeft, `${where}: red marker on the target`);
        } else {
          assert.equal(corrected.consigne, "L'abscisse de A est :", where);
          assert.equal(corrected.rep, corrected.game.abscissa, where);
        }
        await g.click('ok');
      }
      if (i === 9) {
        await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
        const end = await snapshot(page);
        assert.equal(end.message, finalMessage(score));
        assert.equal(end.jar, score, 'the jar shows the score with the final message');
        await g.dismiss();
      } else {
        assert.equal((await g.state()).score, score, where);
      }
    }
    const back = await checkPhase(page, false, 'back to the level choice');
    assert.equal(back.game.phase, 'choosingLevel');
    assert.equal(back.jar, 0);
    const checked = await page.evaluate(() => [...document.querySelectorAll('[role=radio]')]
      .map((e) => e.getAttribute('aria-checked')));
    assert.deepEqual(checked, ['false', 'false', 'false'], 'no level left checked');
    assert.deepEqual(g.errors, []);
    await g.close();
  });
}
