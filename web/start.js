// The page's first moments, run from its head: the design's scale from the window, the
// browser's zoom and its text sizes, and the level choice and the buttons taking clicks and keys. The rest of the page's script
// (stage.js) and the game's code load after the first frame, so that nothing delays
// drawing the start; what the pupil does before the game has started is handed to it then.
// Run before the controls are read: measuring then lays out nothing but a probe of text.
'use strict';

const VGStart = (() => {
  // The design's size and the game's numbers for keys, pointers and cursors, written into the page.
  const design = JSON.parse(document.getElementById('design').textContent);
  const designWidth = design.width;
  const designHeight = design.height;
  let scale = 1;           // CSS pixels per design pixel
  let shownScale = 0;      // the scale the page last moved its controls at
  let density = 0;         // canvas pixels per design pixel: the page's scale x device pixel ratio
  let densityChanged = () => {};
  let game = null;         // sends a control's click to the game, once it has started
  const early = [];

  // A control's event; a click by a pointer comes with its time, one by a key with -1.
  function send(control, time = -1) {
    if (game)
      game(control, time);
    else
      early.push([control, time]);
  }

  // The browser's zoom, followed from its changes: zooming changes the device pixel ratio and
  // the window's width in CSS pixels by as much, where moving to a screen of another density
  // keeps that width. (A page opened already zoomed cannot tell: it starts from there.)
  let zoom = 1;
  let seen = { ratio: window.devicePixelRatio || 1, width: window.innerWidth };
  function followZoom() {
    const ratio = window.devicePixelRatio || 1;
    const width = window.innerWidth;
    if (ratio !== seen.ratio && Math.abs(width * ratio - seen.width * seen.ratio) < Math.abs(width - seen.width))
      zoom *= ratio / seen.ratio;
    seen = { ratio, width };
  }

  // What the browser makes of text sizes: the size of 'medium' (its font-size setting, 16
  // pixels unless changed), and its minimum font size, read off a text drawn 1 pixel high
  // against one drawn 100 (Firefox does not show the minimum in the computed style).
  const mediumText = 16;
  function textSizes() {
    const probe = document.createElement('span');
    probe.className = 'probe';
    probe.textContent = 'MMMMMMMMMM';
    document.documentElement.append(probe);
    const widthAt = (size) => {
      probe.style.setProperty('font-size', size);
      return probe.getBoundingClientRect().width;
    };
    const minimum = widthAt('1px') / (widthAt('100px') / 100);
    probe.style.setProperty('font-size', 'medium');
    const medium = parseFloat(getComputedStyle(probe).fontSize);
    probe.remove();
    const smallest = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--smallest-text'));
    return { minimum, medium, smallest };
  }

  // The design fills the window (as it would at a zoom of 100 %), times the browser's zoom in
  // (zoomed out, it still fills the window) and its text size; never so small that a text falls
  // under the readable size or the browser's minimum. Beyond the window, the page scrolls.
  function fit() {
    followZoom();
    const { minimum, medium, smallest } = textSizes();
    const zoomIn = Math.max(1, zoom);
    const filling = Math.min(window.innerWidth * zoomIn / designWidth, window.innerHeight * zoomIn / designHeight);
    scale = Math.max(filling * medium / mediumText, Math.max(design.readableText, minimum) / smallest);
    document.documentElement.style.setProperty('--scale', String(scale));
    document.documentElement.classList.toggle('spread', scale * design.levelRowPitch < design.touchTarget);
    // A browser zoom changes the device pixel ratio too: the pictures are drawn again for
    // the new density, so that they stay sharp, and what has moved is moved at the new scale.
    const nextDensity = scale * (window.devicePixelRatio || 1);
    if (nextDensity !== density || scale !== shownScale) {
      density = nextDensity;
      shownScale = scale;
      densityChanged();
    }
  }

  // A window moved to a screen of another density gets no resize event.
  function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fit();
      watchDensity();
    }, { once: true });
  }

  // The game numbers the controls in its table's order, which the design lists by name.
  const controlOf = (element) => design.controls.indexOf(element.id);

  function chooseLevel(element) {
    // Until the game has started, the first level chosen is the one it gets.
    if (!game && element.parentNode.querySelector('[role=radio][aria-checked=true]'))
      return;
    element.setAttribute('aria-checked', 'true');
    send(controlOf(element));
  }

  // The level choice: arrows move between the levels, Space chooses one.
  function radioKey(event, element) {
    const radios = [...element.parentNode.querySelectorAll('.radioButton')];
    const at = radios.indexOf(element);
    const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
    if (step) {
      event.preventDefault();
      radios[(at + step + radios.length) % radios.length].focus();
    } else if (event.key === ' ') {
      event.preventDefault();
      chooseLevel(element);
    }
  }

  // Tab goes round the shown controls of a part of the page (the stage, an open message) in
  // the page's order, instead of leaving it for the browser's own bar after the last one.
  function trapTab(event, container) {
    // WebKitGTK may name a shifted Tab "Unidentified" (GTK's left tab); its code stays Tab.
    if ((event.key !== 'Tab' && event.code !== 'Tab') || event.altKey || event.ctrlKey || event.metaKey)
      return;
    const order = [...container.querySelectorAll('button, input, [tabindex]')]
      .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0);
    const [first, last] = event.shiftKey ? [order.at(-1), order[0]] : [order[0], order.at(-1)];
    // Also from anywhere else, the part itself included (WebKit focuses a clicked dialog).
    if (first && (document.activeElement === last || !order.includes(document.activeElement))) {
      event.preventDefault();
      first.focus({ preventScroll: true });
    }
  }

  const controlElement = (event) => event.target.closest('#stage > *');

  document.addEventListener('click', (event) => {
    const element = controlElement(event);
    if (!element)
      return;
    if (element.classList.contains('radioButton')) {
      chooseLevel(element);
    } else if (element.localName === 'button') {
      send(controlOf(element), event.detail > 0 ? event.timeStamp : -1);
    }
  });

  document.addEventListener('keydown', (event) => {
    const element = controlElement(event);
    if (!element)
      return;
    trapTab(event, element.parentNode);
    // A focused button is pressed by Enter (the browser's own way) as by Space.
    if (element.classList.contains('radioButton'))
      radioKey(event, element);
  });

  // What the first frame does without: the game's code, which compiles while it downloads
  // (a server that does not send it as application/wasm gets the slower way), and the rest
  // of the page's script.
  function load() {
    window.Module = {
      compiled: fetch('virgolande.wasm').then((response) => WebAssembly.compileStreaming(response.clone())
        .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)))),
      instantiateWasm(imports, receive) {
        this.compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
        return {};
      },
    };
    for (const name of ['stage.js', 'report.js', 'scorm.js', 'speech.js', 'virgolande.js']) {
      const script = document.createElement('script');
      script.src = name;
      script.async = false;   // in this order: the game's code starts the page's view
      document.head.append(script);
    }
  }

  // The font, preloaded, is read now rather than when the first frame asks for it: that
  // frame draws the text in it, with no second frame in the browser's fallback font.
  const fontsRead = Promise.allSettled([...document.fonts].map((face) => face.load()));
  const pageRead = new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve));
  fit();
  window.addEventListener('resize', fit);
  watchDensity();
  // Once the page is read and drawn in its font: at the frame after the one that drew it,
  // the screen shows it. A page in the background gets no frame, hence the timer too.
  let loading = false;
  const loadOnce = () => {
    if (!loading) {
      loading = true;
      load();
    }
  };
  Promise.all([fontsRead, pageRead]).then(() => {
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(loadOnce)));
    setTimeout(loadOnce, 250);
  });
  // Offline play, once the page has loaded: the worker's copying of every file must not slow
  // the first visit.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js'));

  // A teacher's setting in the address may take levels or "Quitter" away: what it may hide is
  // not drawn until the game has read it (the style's rules for .hold-<setting>).
  const held = design.heldBySettings.filter((name) => new URLSearchParams(location.search).has(name))
    .map((name) => `hold-${name}`);
  document.documentElement.classList.add(...held);

  return {
    design, designWidth, designHeight,
    scale: () => scale,
    density: () => density,
    onDensityChange: (callback) => { densityChanged = callback; },
    send,
    trapTab,
    // The game has started: it takes what the pupil did until now, and all that follows.
    start(sendToGame) {
      game = sendToGame;
      document.documentElement.classList.remove(...held);
      early.splice(0).forEach(([control, time]) => send(control, time));
    },
  };
})();
