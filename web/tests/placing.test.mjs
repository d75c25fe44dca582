// Placing point A: the acceptance window around the target, and every gesture a pupil's
// mouse, finger or pen makes on A, the line and the slider, in design pixels.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, openAtFirstQuestion, snapshot, expectedVisible, touchDrag, wrongMessage, impreciseMessage, viewports }
  from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const exact = { width: 1024, height: 718 };

const gameAtFirstQuestion = (options, placing) => openAtFirstQuestion(browser, origin, options, placing);

// Moves the slider with the keyboard to an exact position.
async function sliderTo(g, position) {
  const { page } = g;
  await page.focus('#potard');
  await page.keyboard.press('Home');
  const here = await g.slider();
  // Page keys step by 2, arrows by 1.
  for (let p = here; p + 2 <= position; p += 2)
    await page.keyboard.press('PageUp');
  if ((position - here) % 2)
    await page.keyboard.press('ArrowRight');
  assert.equal(await g.slider(), position);
}

const acceptance = [
  { offset: 0, outcome: 'right' }, { offset: -1, outcome: 'right' }, { offset: 1, outcome: 'right' },
  { offset: -2, outcome: 'imprecise' }, { offset: 2, outcome: 'imprecise' },
  { offset: -20, outcome: 'wrong' }, { offset: 20, outcome: 'wrong' },
];
for (const { offset, outcome } of acceptance) {
  test(`A at ${offset > 0 ? '+' : ''}${offset} from the target is ${outcome}`, async () => {
    // Within one pixel of the target is right; two pixels off is refused as imprecise; a graduation off is wrong.
    const g = await gameAtFirstQuestion({ viewport: exact }, true);
    const { page } = g;
    const game = await g.state();
    const target = game.targetLeft - 62;
    await page.mouse.click(...Object.values(await g.at(game.targetLeft + 10 + offset, 356)));
    if (await g.slider() !== target + offset)
      await sliderTo(g, target + offset);
    const moved = await snapshot(page);
    assert.equal(moved.pointA, game.targetLeft + offset, 'point A follows the slider');
    assert.equal(moved.discGreen, outcome !== 'imprecise', 'disc');
    await g.click('valid');
    if (outcome === 'right') {
      const next = await g.state();
      assert.equal(next.question, 2);
      assert.equal(next.score, 1);
    } else {
      await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
      assert.equal(await g.message(), outcome === 'wrong' ? wrongMessage : impreciseMessage);
      await g.dismiss();
      const after = await g.state();
      assert.equal(after.phase, outcome === 'wrong' ? 'correcting' : 'asking');
      assert.equal(after.score, 0);
    }
    await g.context.close();
  });
}

// Gestures, in design pixels from the first question's start (slider at 0, A's left 62).
// `to` is the slider position expected afterwards; null means unchanged.
const gestures = [
  { name: 'drag A by its cross', path: [[71.5, 353], [108.5, 353]], to: 37 },
  { name: 'drag A by its letter', path: [[73, 385], [73, 385], [153, 390]], to: 80 },
  { name: 'drag A by its edge', path: [[63, 350], [263, 350]], to: 200 },
  { name: 'press on a graduation of the line', path: [[172.5, 356]], to: 101 },
  { name: 'press one pixel left of a graduation', path: [[171.5, 356]], to: 100 },
  { name: 'press between two graduations', path: [[182.5, 356]], to: 111 },
  { name: 'press on the line and drag on', path: [[172.5, 356], [272.5, 356]], to: 201 },
  { name: 'press on the thumb off its centre', path: [[74, 404]], to: null },
  { name: 'drag the thumb off its centre', path: [[74, 404], [94, 404]], to: 20 },
  { name: 'press on the channel', path: [[500.5, 404]], to: 429 },
  { name: 'press just above the slider', path: [[500.5, 397]], to: 429 },
  { name: 'press just below the slider', path: [[500.5, 412]], to: 429 },
  { name: 'drag beyond the right end', path: [[500.5, 404], [1010, 404]], to: 900 },
  { name: 'drag beyond the left end', path: [[500.5, 404], [20, 404]], to: 0 },
  { name: 'press far below the slider', path: [[500.5, 425]], to: null },
];

async function gesture(g, path, touch) {
  const points = [];
  for (const [x, y] of path)
    points.push(await g.at(x, y));
  if (touch) {
    await touchDrag(g.page, points);
  } else {
    await g.page.mouse.move(points[0].x, points[0].y);
    await g.page.mouse.down();
    for (const point of points.slice(1))
      await g.page.mouse.move(point.x, point.y, { steps: 4 });
    await g.page.mouse.up();
  }
}

for (const input of ['mouse', 'touch']) {
  test(`gestures on A, the line and the slider, by ${input}`, async (t) => {
    // A press or drag puts A's cross under the pointer, or takes A or the thumb where it was pressed, one pixel for one pixel.
    const g = await gameAtFirstQuestion({ viewport: exact, touch: input === 'touch' }, true);
    for (const { name, path, to } of gestures) {
      await t.test(name, async () => {
        await g.page.focus('#potard');
        await g.page.keyboard.press('Home');
        await gesture(g, path, input === 'touch');
        const seen = await snapshot(g.page);
        assert.equal(seen.slider, to ?? 0);
        assert.equal(seen.pointA, seen.slider + 62);
        const rest = seen.slider % 20;
        assert.equal(seen.discGreen, rest <= 1 || rest === 19);
        assert.equal(seen.game.phase, 'asking');
      });
    }
    assert.deepEqual(g.errors, []);
    await g.context.close();
  });
}

test('the same gestures at a tablet size', async () => {
  // Scaled to the page, a pointer still lands on the design pixel under it.
  const g = await gameAtFirstQuestion({ viewport: viewports.tablet, touch: true }, true);
  for (const { path, to } of gestures.filter((row) => row.name.startsWith('drag'))) {
    await g.page.focus('#potard');
    await g.page.keyboard.press('Home');
    await gesture(g, path, true);
    // A finger's position is rounded to whole page pixels, a little more than a design pixel here.
    assert.ok(Math.abs(await g.slider() - to) <= 1, `${path}: ${await g.slider()} against ${to}`);
  }
  await g.context.close();
});

test('presses on A and the line do nothing outside a Placing question', async () => {
  // During a Reading question, a correction and the level choice, A and the line are pictures only.
  const reading = await gameAtFirstQuestion({ viewport: exact }, false);
  const placing = await gameAtFirstQuestion({ viewport: exact }, true);
  const cases = [
    { g: reading, where: 'reading' },
  ];
  // A correction: a wrong placement, its message dismissed.
  const game = await placing.state();
  await placing.page.mouse.click(...Object.values(await placing.at(game.targetLeft + 30.5, 356)));
  await placing.click('valid');
  await placing.page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
  await placing.dismiss();
  cases.push({ g: placing, where: 'correction' });
  for (const { g, where } of cases) {
    for (const touch of [false, true]) {
      const before = await snapshot(g.page);
      const a = before.pointA + 9.5;
      for (const path of [[[a, 353], [a + 60, 353]], [[300.5, 356]], [[600.5, 356], [700.5, 356]]])
        await gesture(g, path, touch);
      const after = await snapshot(g.page);
      assert.deepEqual({ ...after, focused: '' }, { ...before, focused: '' }, `${where}, ${touch ? 'touch' : 'mouse'}`);
      assert.deepEqual(after.visible, expectedVisible(after.game, false));
    }
  }
  // The level choice: no line, nothing under the pointer reacts.
  const fresh = await openGame(browser, origin, { viewport: exact });
  const before = await snapshot(fresh.page);
  await gesture(fresh, [[172.5, 356], [300, 356]], false);
  assert.deepEqual(await snapshot(fresh.page), before);
  for (const g of [reading, placing, fresh])
    await g.context.close();
});
