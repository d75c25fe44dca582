// The aids that name a wrong idea and practise it, for the README, at 1024 x 718 and 800 x 600:
// a reading counted from the wrong labelled graduation, explained, with the pupil's marker
// beside the right one; the final message offering the practice; the practice's first question.
import path from 'node:path';
import { openGame, answer } from '../tests/harness.mjs';

const sizes = [{ width: 1024, height: 718 }, { width: 800, height: 600 }];

// A level-2 game whose first question is a reading; the answer one labelled graduation off.
async function wrongByALabel(browser, origin, viewport) {
  for (let seed = 1; ; ++seed) {
    const g = await openGame(browser, origin, { seed, viewport, aids: true });
    await g.click('level2');
    await g.click('depart');
    const question = await g.state();
    if (!question.placing) {
      const typed = (Number(question.abscissa.replace(',', '.')) + 0.1).toFixed(2).replace('.', ',');
      await g.click('rep');
      await g.page.keyboard.type(typed);
      await g.click('valid');
      await g.page.waitForFunction(() => window.virgolande.messageOpen());
      await g.dismiss();
      if (await g.page.evaluate(() => !document.getElementById('votre').hidden))
        return g;
    }
    await g.context.close();
  }
}

export async function aidScreenshots(browser, origin, out) {
  for (const viewport of sizes) {
    const name = (what) => path.join(out, `web-${what}-${viewport.width}.png`);
    const g = await wrongByALabel(browser, origin, viewport);
    await g.page.screenshot({ path: name('idea') });
    await g.click('ok');
    for (let i = 2; i <= 10; ++i)
      await answer(g, true);
    await g.page.waitForFunction(() => window.virgolande.messageOpen());
    await g.page.screenshot({ path: name('practice-offer') });
    await g.dismiss();
    await g.click('erreurs');
    await g.page.screenshot({ path: name('practice') });
    await g.context.close();
  }
}
