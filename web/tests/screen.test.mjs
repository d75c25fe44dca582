// The page on any screen and under any colour setting: browser zoom and pinch zoom keep
// placement exact and the drawings sharp; dark and forced colour schemes keep every text
// and drawing readable, measured from pixels; Tab goes round the page's controls.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, openGame, openAtFirstQuestion, decodePng, snapshot, touchDrag, viewports } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const exact = { width: 1024, height: 718 };

// A level-1 game at its first question, a Placing one.
const placingGame = (options) => openAtFirstQuestion(browser, origin, options, true);

const darkness = ([r, g, b]) => 255 - (r + g + b) / 3;

for (const zoom of [0.5, 1.5, 2, 3]) {
  test(`browser zoom ${zoom * 100} % in the middle of a question`, async () => {
    // Zooming changes the page's size and density, never a rule: a press on a graduation still
    // brings A onto it, and the line is drawn again sharp at the new density.
    const g = await placingGame({ viewport: viewports.desktop });
    const { page } = g;
    const game = await g.state();
    // What Ctrl+plus and Ctrl+minus do to a page: fewer CSS pixels, each made of more device pixels.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', {
      width: Math.round(viewports.desktop.width / zoom), height: Math.round(viewports.desktop.height / zoom),
      deviceScaleFactor: zoom, mobile: false,
    });
    await page.waitForFunction((zoom) => window.devicePixelRatio === zoom, zoom);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));

    for (const offset of [0, 20, -40]) {
      const x = game.targetLeft + 10 + offset;
      await page.mouse.click(...Object.values(await g.at(x + 0.5, 346, { reveal: true })));
      // A's cross is two columns wide: on the graduation is within one position.
      const position = await g.slider();
      assert.ok(Math.abs(position - (game.targetLeft - 62 + offset)) <= 1, `a press on the graduation at ${x}: ${position}`);
      assert.equal((await snapshot(page)).pointA, position + 62, 'A shown where the slider says');
    }

    // Every graduation shows, dark against the face, however thin the zoom makes it (at a
    // density that is not whole its ink shares two device columns), and the gaps stay clear.
    const { scale, left, top } = await page.evaluate(() => {
      const box = document.getElementById('stage').getBoundingClientRect();
      return { scale: box.width / 1024, left: box.left, top: box.top };
    });
    // Taken by the browser itself: Playwright's own screenshot would undo the zoom.
    const image = decodePng(Buffer.from((await cdp.send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
    assert.ok(Math.abs(image.width - viewports.desktop.width) <= 1, `device pixels: ${image.width}`);
    // The darkest device pixel of design columns x..x+1 on row y.
    const darkest = (x, y) => {
      const row = Math.floor((top + (y + 0.5) * scale) * zoom);
      let most = 0;
      for (let d = Math.floor((left + x * scale) * zoom); d < Math.ceil((left + (x + 1) * scale) * zoom); ++d)
        most = Math.max(most, darkness(image.pixel(d, row)));
      return most;
    };
    // The graduations in the window (a zoomed page scrolls), which must be most of a screen's width.
    const pointA = [game.targetLeft - 41, game.targetLeft + 41];
    const inWindow = (x) => (left + x * scale) >= 0 && (left + (x + 11) * scale) * zoom < image.width;
    let seen = 0;
    for (let j = 0; j < 44; ++j) {
      const x = 92 + 20 * j;
      if ((x >= pointA[0] && x <= pointA[1]) || !inWindow(x))
        continue;
      ++seen;
      assert.ok(darkest(x, 346) > 100, `graduation ${j} shows at ${x}: ${darkest(x, 346)}`);
      assert.ok(darkest(x + 10, 346) < 40, `clear between graduations ${j} and ${j + 1}`);
    }
    assert.ok(seen * 20 * scale >= viewports.desktop.width / zoom / 2, `${seen} graduations seen`);
    await cdp.detach();
    assert.deepEqual(g.errors, []);
    await g.context.close();
  });
}

test('pinch zoom: a finger still places A on the graduation it touches', async () => {
  // The page is magnified under the pupil's fingers; design pixels follow what is touched.
  const g = await placingGame({ viewport: viewports.tablet, touch: true });
  const { page } = g;
  // The page magnified as a pinch leaves it. The browser hands the page's handlers the
  // same client coordinates whatever the magnification (CDP's input takes those too).
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2.5 });
  await cdp.detach();
  assert.equal(await page.evaluate(() => window.visualViewport.scale), 2.5);
  const onScreen = (x, y) => g.at(x, y);

  // Graduations at the left, inside the magnified part of the page.
  for (const graduation of [112, 232, 132]) {
    await touchDrag(page, [await onScreen(graduation + 0.5, 346)]);
    const position = await g.slider();
    assert.ok(Math.abs(position + 71.5 - graduation - 0.5) <= 1, `a tap on the graduation at ${graduation}: ${position}`);
    assert.equal((await snapshot(page)).pointA, position + 62, 'A shown where the slider says');
  }
  // A dragged by one graduation's width on the screen: one graduation further.
  const before = await g.slider();
  const from = await onScreen(before + 71.5, 356);
  const to = await onScreen(before + 91.5, 356);
  await touchDrag(page, [from, { x: (from.x + to.x) / 2, y: from.y }, to]);
  assert.equal(await g.slider(), before + 20, 'A dragged by twenty design pixels');
  assert.deepEqual(g.errors, []);
  await g.context.close();
});

// WCAG's contrast ratio of two sRGB colours.
function contrast(a, b) {
  const luminance = ([r, g, bl]) => [r, g, bl].map((c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  }).reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

const schemes = [
  { name: 'light', media: {} },
  { name: 'dark', media: { colorScheme: 'dark' } },
  { name: 'forced colours, dark', media: { forcedColors: 'active', colorScheme: 'dark' } },
  { name: 'forced colours, light', media: { forcedColors: 'active', colorScheme: 'light' } },
];
for (const { name, media } of schemes) {
  test(`contrasts under a ${name} colour scheme`, async () => {
    // Whatever the pupil's colour settings, text keeps 4.5:1 and every drawing 3:1 against what lies behind it.
    const g = await placingGame({ viewport: exact });
    const { page } = g;
    await page.emulateMedia(media);
    const game = await g.state();
    // A graduation off, then the correction: both markers on the line.
    await page.mouse.click(...Object.values(await g.at(game.targetLeft + 30.5, 346)));
    await g.click('valid');
    await page.waitForFunction(() => window.virgolande.messageOpen(), null, { polling: 5 });
    await g.dismiss();
    assert.equal((await g.state()).phase, 'correcting');
    await page.mouse.move(0, 0);

    const boxes = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#stage > [data-name]')]
      .map((e) => { const r = e.getBoundingClientRect(); return [e.id, [r.left, r.top, r.width, r.height]]; })));
    const image = decodePng(await page.screenshot());
    const pixelsOf = ([left, top, width, height]) => {
      const all = [];
      for (let y = Math.max(0, Math.floor(top)); y < Math.min(image.height, Math.ceil(top + height)); ++y)
        for (let x = Math.max(0, Math.floor(left)); x < Math.min(image.width, Math.ceil(left + width)); ++x)
          all.push(image.pixel(x, y));
      return all;
    };
    // Part of a control, in its own design pixels (the page shows at scale 1 here).
    const region = (id, part) => {
      const [left, top, width, height] = boxes[id];
      return part ? [left + part[0], top + part[1], part[2], part[3]] : [left, top, width, height];
    };
    const strongestInk = (pixels, behind) => pixels.reduce((best, p) => contrast(p, behind) > contrast(best, behind) ? p : best, behind);
    const commonest = (pixels) => {
      const counts = new Map();
      for (const p of pixels)
        counts.set(p.join(), (counts.get(p.join()) || 0) + 1);
      return [...counts].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
    };
    const face = image.pixel(2, 2);
    const check = (what, ink, behind, least) => {
      const measured = contrast(ink, behind);
      assert.ok(measured >= least, `${what}: ${measured.toFixed(2)}:1 (${ink} on ${behind})`);
    };
    const onFace = (what, id, least, part) => check(what, strongestInk(pixelsOf(region(id, part)), face), face, least);
    const onItsOwn = (what, id, least, part) => {
      const pixels = pixelsOf(region(id, part));
      const behind = commonest(pixels);
      check(what, strongestInk(pixels, behind), behind, least);
    };

    for (const id of ['consigne', 'absc', 'l01', 'Label2'])
      onFace(`text ${id}`, id, 4.5);
    onItsOwn('OK button', 'ok', 4.5, [20, 8, 73, 17]);
    onItsOwn('Quitter button', 'quit', 4.5, [20, 8, 81, 17]);
    onFace('line and graduations', 'dg', 3, [0, 0, 20, 20]);
    onFace('major tick', 'g02', 3);
    onFace('letter A', 'pt', 3, [0, 31, 20, 19]);
    onFace('red marker', 'pt2', 3, [0, 31, 20, 19]);
    const slider = await g.slider();
    const thumb = 62 + 9.5 + slider - 6.5 - boxes.potard[0];
    onFace('slider thumb', 'potard', 3, [thumb, 0, 14, 9]);
    onFace('slider channel', 'potard', 3, [thumb < 450 ? 850 : 20, 0, 40, 9]);
    onFace('jar frame', 'jarre', 3, [0, 0, 153, 3]);
    onFace('disc outline', 'preciz', 3, [10, 0, 5, 2]);
    assert.deepEqual(g.errors, []);
    await g.context.close();
  });
}

test("the slider's thumb: its notch under A's cross", async () => {
  // What the pupil lines up on the slider is A itself: the thumb's white notch stands in the columns of A's cross.
  const g = await placingGame({ viewport: exact });
  const { page } = g;
  const top = await page.evaluate(() => document.getElementById('potard').getBoundingClientRect().top);
  for (const position of [1, 20, 437, 899, 900]) {
    await page.evaluate((position) => {
      const slider = document.getElementById('potard');
      slider.focus();
      const key = (k) => slider.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true }));
      key('Home');
      for (let p = 0; p < position; ++p)
        key('ArrowRight');
    }, position);
    assert.equal(await g.slider(), position);
    await page.evaluate(() => document.activeElement.blur());
    const image = decodePng(await page.screenshot());
    const crossLeft = position + 62 + 9;
    for (const x of [crossLeft, crossLeft + 1]) {
      assert.ok(darkness(image.pixel(x, 353)) > 200, `A's cross in column ${x}`);
      for (let y = top + 1; y < top + 8; ++y)
        assert.deepEqual(image.pixel(x, y), [255, 255, 255, 255], `notch at ${x}, ${y}`);
    }
    // The thumb, six columns either side of the notch, then the channel.
    const channel = image.pixel(position < 450 ? 950 : 100, top + 4);
    for (const x of [crossLeft - 4, crossLeft + 5]) {
      assert.notDeepEqual(image.pixel(x, top + 4), channel, `thumb at ${x}`);
      assert.notDeepEqual(image.pixel(x, top + 4), [255, 255, 255, 255], `thumb at ${x}`);
    }
    if (crossLeft - 7 >= 72)
      assert.deepEqual(image.pixel(crossLeft - 7, top + 4), channel, 'channel left of the thumb');
    assert.deepEqual(image.pixel(crossLeft + 8, top + 4), channel, 'channel right of the thumb');
  }
  await g.context.close();
});

test('Tab goes round the controls and never leaves the page', async () => {
  // As in the desktop window: after the last control, Tab comes back to the first one shown, Shift+Tab the other way.
  const g = await openGame(browser, origin, { viewport: exact, seed: 1 });
  const { page } = g;
  const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'level1');
  const round = [];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    round.push(await focused());
  }
  assert.deepEqual(round, ['level2', 'level3', 'quit', 'level1']);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'quit');
  await g.context.close();
});
