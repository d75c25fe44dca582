// Screenshots of the page for the README, taken by the tests' browser: the level choice
// and a Placing question with A on a graduation at a desktop size, a correction at a
// tablet size (portrait); the teacher's page with a session set, and the sheet it prints; with the learning aids, a
// wrong reading explained and the help; at a zoom of 200 % and on a phone held sideways; the
// report of a series on screen and printed; a wrong idea named and shown, and its practice.
// Writes into the folder given as argument.
import path from 'node:path';
import { serve, launch, openGame, viewports } from '../tests/harness.mjs';
import { reportScreenshots } from './reportscreenshots.mjs';
import { aidScreenshots } from './aidscreenshots.mjs';
import { sheetScreenshots } from './sheetscreenshots.mjs';

const out = process.argv[2];
const { server, origin } = await serve();
const browser = await launch();

async function firstQuestion(viewport, touch, placing, aids = false) {
  for (let seed = 1; ; ++seed) {
    const g = await openGame(browser, origin, { seed, viewport, touch, aids });
    await g.click('level2');
    await g.click('depart');
    if ((await g.state()).placing === placing)
      return g;
    await g.context.close();
  }
}

const placingGame = (viewport, touch) => firstQuestion(viewport, touch, true);

const desktop = await placingGame(viewports.desktop, false);
const game = await desktop.state();
// Drag A by its cross onto the graduation right of the target: green disc, not the answer.
const from = await desktop.at(71.5, 353);
const to = await desktop.at(game.targetLeft + 30.5, 353);
await desktop.page.mouse.move(from.x, from.y);
await desktop.page.mouse.down();
await desktop.page.mouse.move(to.x, to.y, { steps: 20 });
await desktop.page.mouse.up();
await desktop.page.screenshot({ path: path.join(out, 'web-placing.png') });
await desktop.context.close();

const first = await openGame(browser, origin, { viewport: viewports.desktop });
await first.page.screenshot({ path: path.join(out, 'web-level-choice.png') });
await first.context.close();

const tablet = await placingGame(viewports.tablet, true);
const question = await tablet.state();
const tap = await tablet.at(question.targetLeft + 30.5, 356);
await tablet.page.touchscreen.tap(tap.x, tap.y);
await tablet.click('valid');
await tablet.page.waitForFunction(() => window.virgolande.messageOpen());
await tablet.page.screenshot({ path: path.join(out, 'web-tablet-message.png') });
await tablet.dismiss();
await tablet.page.screenshot({ path: path.join(out, 'web-tablet-correction.png') });
await tablet.context.close();

const reading = await firstQuestion(viewports.desktop, false, false, true);
const asked = await reading.state();
await reading.click('rep');
await reading.page.keyboard.type(asked.abscissa.replace(',', '.'));
await reading.click('valid');
await reading.page.waitForFunction(() => window.virgolande.messageOpen());
await reading.dismiss();
await reading.page.screenshot({ path: path.join(out, 'web-aid-reading.png') });
await reading.page.keyboard.press('F1');
await reading.page.waitForFunction(() => window.virgolande.messageOpen());
await reading.page.screenshot({ path: path.join(out, 'web-aid-help.png') });
await reading.context.close();

const teacher = await browser.newPage({ viewport: { width: 1100, height: 820 } });
await teacher.goto(`${origin}/enseignant.html`);
for (const level of ['1', '3'])
  await teacher.uncheck(`input[name=niveaux][value="${level}"]`);
await teacher.check('input[name=questions][value=placer]');
await teacher.fill('#serie', 'CM2B');
await teacher.check('input[name=quitter][value=non]');
await teacher.screenshot({ path: path.join(out, 'web-teacher.png') });
await teacher.close();
await sheetScreenshots(browser, origin, out);

// At a browser zoom of 200 % (the window's CSS pixels halved, its device pixel ratio doubled):
// the exercise twice as big, the page scrolled to A.
const zoomed = await placingGame(viewports.desktop, false);
await (await zoomed.context.newCDPSession(zoomed.page)).send('Emulation.setDeviceMetricsOverride', {
  width: viewports.desktop.width / 2, height: viewports.desktop.height / 2, deviceScaleFactor: 2, mobile: false });
await zoomed.page.waitForFunction(() => devicePixelRatio === 2);
await zoomed.at(62, 420, { reveal: true });
await zoomed.page.screenshot({ path: path.join(out, 'web-zoom-200.png') });
await zoomed.context.close();

// A phone held sideways: the texts readable, the page scrolling to the rest.
const phone = await placingGame({ width: 568, height: 320 }, true);
await phone.at(62, 300, { reveal: true });
await phone.page.screenshot({ path: path.join(out, 'web-phone-sideways.png') });
await phone.context.close();

await reportScreenshots(browser, origin, out);
await aidScreenshots(browser, origin, out);

await browser.close();
server.close();
console.log(`Screenshots saved in ${out}`);
