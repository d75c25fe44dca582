// The page played at random, as a pupil who tries everything might, with the game's
// rules checked after every event. A failure names its seed and event.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, snapshot, expectedVisible, touchDrag, viewports } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

// The pupil's whims come from a generator of their own (a small xorshift), so a seed
// replays both the same series and the same play.
function whims(seed) {
  let x = seed * 2654435761 >>> 0 || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

const keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', 'Tab',
              'Shift+Tab', ' ', 'Enter', 'Escape', 'Backspace', 'Control+A'];
const texts = ['', '4,7', '4.7', '12,03', '0,5', '?', 'четыре 四 ٤٫٥', '\u202e\u0301', '1'.repeat(300), ' 3,2 '];

// The rules that hold whatever the pupil does; an empty text when they all do. While a
// message is open its question is being judged, so it may already count as answered.
function brokenRule(seen, welcome) {
  const { game } = seen;
  const inSeries = game.phase === 'asking' || game.phase === 'correcting';
  if (seen.visible.includes('valid') && seen.visible.includes('ok'))
    return 'Valider and OK both visible';
  const expected = expectedVisible(game, welcome);
  if (seen.visible.join(' ') !== expected.join(' '))
    return `visible: ${seen.visible.join(' ')}; expected: ${expected.join(' ')}`;
  if (seen.jar !== game.score)
    return `jar ${seen.jar}, score ${game.score}`;
  const answered = !inSeries ? 0 : seen.messageOpen || game.phase === 'correcting' ? game.question : game.question - 1;
  if (game.score > answered)
    return `score ${game.score} after ${answered} answers`;
  if (inSeries && (game.question < 1 || game.question > 10))
    return `question ${game.question}`;
  if (inSeries && game.placing && seen.pointA !== seen.slider + 62)
    return `point A at ${seen.pointA}, slider at ${seen.slider}`;
  if (seen.discGreen !== (game.indicator === 'green'))
    return `disc ${seen.discGreen ? 'green' : 'red'} against the game's ${game.indicator}`;
  return '';
}

async function play(seed, events, viewport, touch) {
  const g = await openGame(browser, origin, { seed, viewport, touch });
  const { page } = g;
  const below = whims(seed);
  const design = async (x, y) => g.at(x, y);
  const anywhere = () => [below(1024), below(718)];
  // Quitter would end the play; everything else is fair game.
  const offQuit = ([x, y]) => !(x >= 784 && x < 905 && y >= 576 && y < 609);
  const randomPoint = () => { let p; do p = anywhere(); while (!offQuit(p)); return p; };
  let welcome = true;
  let seriesEnded = 0;
  let messages = 0;

  const actions = [
    async () => {                                    // a visible control
      const names = (await snapshot(page)).visible.filter((n) => n !== 'quit');
      const name = names[below(names.length)];
      const box = await page.evaluate((n) => {
        const e = document.getElementById(n).getBoundingClientRect();
        const stage = document.getElementById('stage').getBoundingClientRect();
        const scale = stage.width / 1024;
        return { left: Math.round((e.left - stage.left) / scale), top: Math.round((e.top - stage.top) / scale),
                 w: Math.round(e.width / scale), h: Math.round(e.height / scale) };
      }, name);
      const p = await design(box.left + below(Math.max(1, box.w)), box.top + below(Math.max(1, box.h)));
      await page.mouse.click(p.x, p.y);
      return `click on ${name}`;
    },
    async () => { const [x, y] = randomPoint(); const p = await design(x, y); await page.mouse.click(p.x, p.y); return `click at ${x},${y}`; },
    async () => {                                    // a drag on A, the line or the slider
      const y = [353, 356, 385, 404, 397, 412][below(6)];
      const path = [[below(1024), y], [below(1024), y + below(9) - 4], [below(1100) - 40, y]];
      if (!offQuit(path[0]))
        return 'nothing';
      const points = [];
      for (const [x, yy] of path)
        points.push(await design(x, yy));
      if (touch && below(2)) {
        await touchDrag(page, points);
        return `touch drag ${JSON.stringify(path)}`;
      }
      await page.mouse.move(points[0].x, points[0].y);
      await page.mouse.down();
      for (const p of points.slice(1))
        await page.mouse.move(p.x, p.y, { steps: 2 });
      await page.mouse.up();
      return `drag ${JSON.stringify(path)}`;
    },
    async () => {
      const key = keys[below(keys.length)];
      // Space or Enter on a focused Quitter would end the play too.
      if ((key === ' ' || key === 'Enter') && (await snapshot(page)).focused === 'quit')
        return 'nothing';
      await page.keyboard.press(key);
      return `key ${key}`;
    },
    async () => { const text = texts[below(texts.length)]; await page.keyboard.type(text); return `type ${text.slice(0, 10)}`; },
    async () => {                                    // on the spot Valider and OK share, once or twice
      const p = await design(496, 488);
      const clickCount = 1 + below(2);
      await page.mouse.click(p.x, p.y, { clickCount });
      return `click${clickCount === 2 ? ' twice' : ''} on Valider/OK`;
    },
    async () => {
      const level = 1 + below(3);
      await g.click(`level${level}`);
      await g.click('depart');
      return `level ${level} and Nouvelle série`;
    },
    async () => {                                    // sometimes the pupil knows
      const game = await g.state();
      if (game.phase !== 'asking' && game.phase !== 'correcting')
        return 'nothing to answer';
      if (game.placing) {
        const p = await design(game.targetLeft + 10 + below(3) - 0.5, 356);
        await page.mouse.click(p.x, p.y);
      } else {
        await g.click('rep');
        await page.keyboard.press('Control+A');
        await page.keyboard.type(game.abscissa);
      }
      await g.click('valid');
      return 'right answer';
    },
  ];
  const weights = [3, 1, 2, 2, 1, 1, 1, 2];
  const pick = () => {
    let r = below(weights.reduce((a, b) => a + b));
    for (let i = 0; ; ++i) { r -= weights[i]; if (r < 0) return actions[i]; }
  };

  let before = 'choosingLevel';
  for (let event = 1; event <= events; ++event) {
    const what = await pick()();
    // A message closed by the last key or click is gone from the screen a moment before the
    // page hears of it; a key pressed then would reach the control under it (Enter presses
    // a focused button), not the message.
    let seen;
    do
      seen = await snapshot(page);
    while (seen.messageOpen !== seen.messageShown);
    if (seen.game.phase === 'asking' || seen.game.phase === 'correcting')
      welcome = false;
    let broken = brokenRule(seen, welcome);
    if (!broken && seen.messageOpen) {
      ++messages;
      // Either OK or the keyboard closes it.
      if (below(2)) await g.dismiss(); else await page.keyboard.press('Enter');
      await page.waitForFunction(() => !window.virgolande.messageOpen(), null, { polling: 5 });
      seen = await snapshot(page);
      broken = brokenRule(seen, welcome);
    }
    if (before !== 'choosingLevel' && seen.game.phase === 'choosingLevel')
      ++seriesEnded;
    before = seen.game.phase;
    assert.equal(broken, '', `seed ${seed}, event ${event} (${what})`);
    assert.deepEqual(g.errors, [], `seed ${seed}, event ${event} (${what})`);
  }
  await g.context.close();
  return { seriesEnded, messages };
}

test('2000 random events at a desktop size', async (t) => {
  // Whatever a pupil clicks, drags, presses or types, the page shows its phase's controls and keeps the score straight.
  const result = await play(1, 2000, viewports.desktop, false);
  t.diagnostic(`${result.seriesEnded} series played to the end, ${result.messages} messages`);
  assert.ok(result.seriesEnded >= 1, 'the play reached the end of a series');
});

test('400 random events at a tablet size, by touch too', async (t) => {
  // The same rules hold on a scaled page played with a finger.
  const result = await play(2, 400, viewports.tablet, true);
  t.diagnostic(`${result.seriesEnded} series played to the end, ${result.messages} messages`);
});
