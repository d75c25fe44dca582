// The page's half of the web view: the 29 controls as elements at their design places,
// the pictures on canvases, the pointer and keys turned into the game's events, the
// modal message, and the design fitted to the window. Every position here is in design
// pixels (the 1024 x 718 window of the desktop edition), whatever the page's scale.
'use strict';

const VG = (() => {
  const kinds = ['image', 'label', 'shape', 'radioGroup', 'radioButton', 'button', 'trackbar',
                 'progressBar', 'edit'];
  const designWidth = 1024;
  const designHeight = 718;
  // The slider: positions 0..900, point A's left = position + 62, its cross 9.5 further.
  const sliderMaximum = 900;
  const sliderOffset = 62;
  const crossOffset = 9.5;
  // The thumb, 14 columns, is centred on A's cross: its notch (columns 6 and 7) stands under
  // the cross's two columns.
  const thumbWidth = 14;
  // A press this far above or below the slider's 9-pixel box still takes it.
  const sliderReach = 4;

  const stage = document.getElementById('stage');
  const elements = [];     // by control number
  const names = [];
  const lefts = [];
  const positions = [];
  let potard = -1;         // the slider's control number, and its thumb
  let potardThumb = null;
  const pictures = [];     // control number -> {width, height, shapes}
  let module = null;
  let messageOpen = false;
  let density = 0;         // canvas pixels per design pixel: the page's scale x device pixel ratio

  const byName = (name) => names.indexOf(name);

  function create(control, name, kind, left, top, width, height, text, hint, visible, tabIndex,
                  accessibleName) {
    const type = kinds[kind];
    let element;
    switch (type) {
      case 'image':
        element = document.createElement('canvas');
        if (accessibleName) {
          element.setAttribute('role', 'img');
          element.setAttribute('aria-label', accessibleName);
        } else {
          element.setAttribute('aria-hidden', 'true');
        }
        break;
      case 'label':
        element = document.createElement('div');
        element.textContent = text;
        break;
      case 'shape':
        element = document.createElement('div');
        element.setAttribute('role', 'img');
        break;
      case 'radioGroup': {
        element = document.createElement('div');
        element.setAttribute('role', 'radiogroup');
        const caption = document.createElement('span');
        caption.className = 'caption';
        caption.id = name + '-caption';
        caption.textContent = text;
        element.append(caption);
        element.setAttribute('aria-labelledby', caption.id);
        break;
      }
      case 'radioButton': {
        element = document.createElement('div');
        element.setAttribute('role', 'radio');
        // Placed over the frame as on the desktop, yet one group for screen readers.
        const group = stage.querySelector('[role=radiogroup]');
        group.setAttribute('aria-owns', `${group.getAttribute('aria-owns') || ''} ${name}`.trim());
        element.setAttribute('aria-checked', 'false');
        element.textContent = text;
        element.addEventListener('click', () => {
          // Until the game has started, the first level chosen is the one it gets.
          if (!module && stage.querySelector('[role=radio][aria-checked=true]'))
            return;
          element.setAttribute('aria-checked', 'true');
          send(control);
        });
        element.addEventListener('keydown', (event) => radioKey(event, element, control));
        break;
      }
      case 'button':
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        element.addEventListener('click', (event) => buttonClick(event, name, control));
        // No button is a default one: Enter presses nothing, Space does.
        element.addEventListener('keydown', (event) => {
          if (event.key === 'Enter')
            event.preventDefault();
        });
        break;
      case 'trackbar':
        element = createSlider(control);
        break;
      case 'progressBar':
        element = document.createElement('div');
        element.setAttribute('role', 'progressbar');
        element.setAttribute('aria-valuemin', '0');
        element.setAttribute('aria-valuemax', '10');
        element.setAttribute('aria-valuenow', '0');
        element.append(document.createElement('div'));
        break;
      case 'edit':
        element = document.createElement('input');
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.setAttribute('autocapitalize', 'off');
        // Named by the question above it, which the correction rewrites.
        element.setAttribute('aria-labelledby', 'consigne');
        // The French way: the keypad's decimal key writes a comma (where it would write a point).
        element.addEventListener('keydown', (event) => {
          if (event.code === 'NumpadDecimal' && event.key === '.') {
            event.preventDefault();
            element.setRangeText(',', element.selectionStart, element.selectionEnd, 'end');
          }
        });
        break;
    }
    element.id = name;
    element.dataset.name = name;
    element.classList.add(type);
    if (name === 'welcome')
      element.classList.add('wrapped');
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.height = height + 'px';
    if (type !== 'label' || name === 'welcome')
      element.style.width = width + 'px';
    if (hint)
      element.title = hint;
    if (accessibleName && type !== 'image')
      element.setAttribute('aria-label', accessibleName);
    const focusable = ['radioButton', 'button', 'trackbar', 'edit'].includes(type);
    if (focusable)
      element.tabIndex = tabIndex;
    element.hidden = !visible;
    elements[control] = element;
    names[control] = name;
    lefts[control] = left;
    positions[control] = 0;
    stage.append(element);
  }

  // The level choice: arrows move between the levels, Space chooses one.
  function radioKey(event, element, control) {
    const radios = [...stage.querySelectorAll('.radioButton')];
    const at = radios.indexOf(element);
    const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
    if (step) {
      event.preventDefault();
      radios[(at + step + radios.length) % radios.length].focus();
    } else if (event.key === ' ') {
      event.preventDefault();
      element.click();
    }
  }

  // Tab goes round the window's controls as on the desktop, instead of leaving the page for
  // the browser's own bar after the last one (the answer box): Valider comes next.
  function wrapTab(event) {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey)
      return;
    const order = [...stage.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0 && !e.hidden)
      .sort((a, b) => a.tabIndex - b.tabIndex);
    const [first, last] = event.shiftKey ? [order.at(-1), order[0]] : [order[0], order.at(-1)];
    if (first && document.activeElement === last) {
      event.preventDefault();
      first.focus({ preventScroll: true });
    }
  }

  // A double click on Valider or OK counts once: the second click of it would land on the
  // next question's Valider, which stands at the same place.
  function buttonClick(event, name, control) {
    if ((name === 'valid' || name === 'ok') && event.detail >= 2)
      return;
    send(control);
  }

  // What the pupil did before the game had started, handed to it as soon as it is ready.
  const early = [];

  function send(control) {
    if (messageOpen)
      return;
    if (!module)
      early.push(control);
    else
      module._vg_event(control);
  }

  // --- The slider potard and placing point A with the pointer ---

  function createSlider(control) {
    const element = document.createElement('div');
    element.setAttribute('role', 'slider');
    element.setAttribute('aria-orientation', 'horizontal');
    element.setAttribute('aria-valuemin', '0');
    element.setAttribute('aria-valuemax', String(sliderMaximum));
    element.setAttribute('aria-valuenow', '0');
    const reach = document.createElement('div');
    reach.className = 'reach';
    reach.style.top = -sliderReach + 'px';
    reach.style.bottom = -sliderReach + 'px';
    const channel = document.createElement('div');
    channel.className = 'channel';
    const thumb = document.createElement('div');
    thumb.className = 'thumb';
    thumb.style.width = thumbWidth + 'px';
    element.append(reach, channel, thumb);
    potard = control;
    potardThumb = thumb;
    element.addEventListener('keydown', (event) => {
      const steps = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: 2, PageDown: -2 };
      let target = null;
      if (event.key in steps)
        target = positions[control] + steps[event.key];
      else if (event.key === 'Home')
        target = 0;
      else if (event.key === 'End')
        target = sliderMaximum;
      if (target === null)
        return;
      event.preventDefault();
      moveSlider(target);
    });
    return element;
  }

  // The thumb's first column: centred on point A's cross, so what the pupil lines up is A itself.
  const thumbLeft = (position) => position + sliderOffset + crossOffset - (thumbWidth - 1) / 2;

  function showThumb() {
    potardThumb.style.transform = `translateX(${thumbLeft(positions[potard]) - lefts[potard]}px)`;
    elements[potard].setAttribute('aria-valuenow', String(positions[potard]));
  }

  // Every way of moving A goes through the slider, which notifies the game of a change.
  function moveSlider(target) {
    const position = Math.max(0, Math.min(sliderMaximum, Math.round(target)));
    if (position === positions[potard])
      return;
    positions[potard] = position;
    showThumb();
    send(potard);
  }

  // Design pixels of a pointer event, whatever the page's scale and zoom.
  function designPoint(event) {
    const box = stage.getBoundingClientRect();
    return { x: (event.clientX - box.left) * designWidth / box.width,
             y: (event.clientY - box.top) * designHeight / box.height };
  }

  // The slider position that puts A's cross under design x.
  const positionUnder = (x) => x - sliderOffset - crossOffset;

  let placingNow = false;
  const placing = () => placingNow;

  function setPlacing(placing) {
    placingNow = placing;
    stage.classList.toggle('placing', placing);
  }

  let drag = null;   // {pointerId, offset}: position = pointer x - offset

  function startDrag(event, offset) {
    event.preventDefault();
    drag = { pointerId: event.pointerId, offset: offset };
    event.currentTarget.setPointerCapture(event.pointerId);
    elements[potard].focus({ preventScroll: true });
  }

  function pressOnSlider(event) {
    const x = designPoint(event).x;
    const left = thumbLeft(positions[potard]);
    if (x >= left && x < left + thumbWidth) {
      // Taken where it was pressed: no jump.
      startDrag(event, x - positions[potard]);
    } else {
      moveSlider(positionUnder(x));
      startDrag(event, sliderOffset + crossOffset);
    }
  }

  function pressOnPoint(event) {
    if (!placing() || event.button > 0)
      return;
    startDrag(event, designPoint(event).x - positions[potard]);
  }

  function pressOnLine(event) {
    if (!placing() || event.button > 0)
      return;
    const x = designPoint(event).x;
    moveSlider(positionUnder(x));
    startDrag(event, sliderOffset + crossOffset);
  }

  function dragMove(event) {
    if (!drag || event.pointerId !== drag.pointerId || messageOpen)
      return;
    moveSlider(designPoint(event).x - drag.offset);
  }

  function endDrag(event) {
    if (drag && event.pointerId === drag.pointerId)
      drag = null;
  }

  function wirePointer() {
    const slider = elements[potard];
    slider.addEventListener('pointerdown', (event) => {
      if (event.button > 0 || messageOpen)
        return;
      pressOnSlider(event);
    });
    elements[byName('pt')].addEventListener('pointerdown', pressOnPoint);
    elements[byName('dg')].addEventListener('pointerdown', pressOnLine);
    for (const name of ['potard', 'pt', 'dg']) {
      const element = elements[byName(name)];
      element.addEventListener('pointermove', dragMove);
      element.addEventListener('pointerup', endDrag);
      element.addEventListener('pointercancel', endDrag);
      element.addEventListener('lostpointercapture', endDrag);
    }
  }

  // --- Pictures ---

  // Drawn at the screen's own resolution: design pixels x page scale x device pixel ratio;
  // a hidden picture is drawn when shown.
  function paint(control) {
    const canvas = elements[control];
    if (canvas.hidden)
      return;
    const { width, height, shapes } = pictures[control];
    const boxWidth = parseFloat(canvas.style.width);
    const boxHeight = parseFloat(canvas.style.height);
    canvas.width = Math.ceil(boxWidth * density);
    canvas.height = Math.ceil(boxHeight * density);
    // Shrunk with its proportions kept when the box is smaller, never enlarged.
    const fit = Math.min(1, boxWidth / width, boxHeight / height);
    const context = canvas.getContext('2d');
    context.setTransform(density * fit, 0, 0, density * fit, 0, 0);
    context.clearRect(0, 0, width, height);
    for (let i = 0; i < shapes.length;) {
      const [kind, red, green, blue, count] = shapes.subarray(i, i + 5);
      const points = shapes.subarray(i + 5, i + 5 + 2 * count);
      i += 5 + 2 * count;
      context.fillStyle = `rgb(${red},${green},${blue})`;
      if (kind === 0) {
        context.fillRect(points[0], points[1], points[2], points[3]);
      } else {
        context.beginPath();
        context.moveTo(points[0], points[1]);
        for (let p = 2; p < points.length; p += 2)
          context.lineTo(points[p], points[p + 1]);
        context.closePath();
        context.fill();
      }
    }
  }

  // --- The design fitted to the window ---

  function fit() {
    const next = Math.min(window.innerWidth / designWidth, window.innerHeight / designHeight);
    // Centred in the space left over, across on a wide screen, down on an upright tablet.
    const offsetX = Math.max(0, (window.innerWidth - designWidth * next) / 2);
    const offsetY = Math.max(0, (window.innerHeight - designHeight * next) / 2);
    stage.style.transform = `translate(${offsetX}px, ${offsetY}px) scale(${next})`;
    document.documentElement.style.setProperty('--scale', String(next));
    // A browser zoom changes the device pixel ratio too: the pictures are drawn again for
    // the new density, so that they stay sharp.
    const nextDensity = next * (window.devicePixelRatio || 1);
    if (nextDensity !== density) {
      density = nextDensity;
      pictures.forEach((_, control) => paint(control));
    }
  }

  // A window moved to a screen of another density gets no resize event.
  function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fit();
      watchDensity();
    }, { once: true });
  }

  // --- The view's properties ---

  function setVisible(control, visible) {
    const shown = visible && elements[control].hidden;
    elements[control].hidden = !visible;
    if (shown && pictures[control])
      paint(control);
  }

  // A move is a translation from the design place: A follows every step of the slider,
  // and a translation costs no layout of the page.
  function setLeft(control, left) {
    const shift = left - parseInt(elements[control].style.left, 10);
    lefts[control] = left;
    elements[control].style.transform = shift ? `translateX(${shift}px)` : '';
  }

  function setText(control, text) {
    const element = elements[control];
    if (element instanceof HTMLInputElement)
      element.value = text;
    else
      element.textContent = text;
  }

  function text(control) {
    const element = elements[control];
    return element instanceof HTMLInputElement ? element.value : element.textContent;
  }

  function setPosition(control, position) {
    if (positions[control] === position)
      return false;
    positions[control] = position;
    const element = elements[control];
    if (control === potard) {
      showThumb();
    } else {
      element.setAttribute('aria-valuenow', String(position));
      element.firstChild.style.height = (position * 10) + '%';
    }
    return true;
  }

  function setChecked(control, checked) {
    elements[control].setAttribute('aria-checked', String(checked));
  }

  function focus(control) {
    elements[control].focus({ preventScroll: true });
  }

  function setIndicator(green, discName, sliderName) {
    // Called only when the colour changes: a screen reader hears no name again on every step of A.
    const disc = elements[byName('preciz')];
    disc.classList.toggle('green', green);
    disc.setAttribute('aria-label', discName);
    elements[potard].setAttribute('aria-label', sliderName);
  }

  // Modal: the rest of the page is inert until OK; the promise settles then.
  function showMessage(title, text) {
    const dialog = document.getElementById('message');
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text;
    messageOpen = true;
    drag = null;
    const returnFocus = document.activeElement;
    dialog.showModal();
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        messageOpen = false;
        if (returnFocus && returnFocus.focus)
          returnFocus.focus({ preventScroll: true });
        resolve();
      }, { once: true });
    });
  }

  function close() {
    window.close();
    // A page the pupil opened cannot close itself: it empties instead.
    stage.replaceChildren();
    document.getElementById('closed').hidden = false;
  }

  let published = {};
  function publish(json) {
    published = Object.freeze(JSON.parse(json));
  }

  function state() {
    if (module)
      module._vg_state();
    return published;
  }

  function addressSeed() {
    const seed = new URLSearchParams(window.location.search).get('seed');
    return seed !== null && /^\d{1,9}$/.test(seed) ? Number(seed) : -1;
  }

  let resolveReady;
  const whenReady = new Promise((resolve) => { resolveReady = resolve; });

  function ready(emscriptenModule) {
    module = emscriptenModule;
    wirePointer();
    document.documentElement.classList.add('ready');
    resolveReady();
    early.splice(0).forEach(send);
  }

  const message = document.getElementById('message');
  document.getElementById('message-ok').addEventListener('click', () => message.close());
  // OK is the message's default button: Enter answers it wherever the focus is inside.
  message.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      message.close();
    }
  });
  // Fitted while the stage is still empty: reading the window's size lays out no control.
  fit();
  // The controls as the game's table has them, written into the page when it is built:
  // the level choice is drawn and takes clicks before the game's code has loaded.
  const table = JSON.parse(document.getElementById('controltable').textContent);
  table.controls.forEach((row, control) => create(control, ...row));
  for (const [control, width, height, shapes] of table.pictures)
    pictures[control] = { width, height, shapes: Float64Array.from(shapes) };
  window.addEventListener('resize', fit);
  watchDensity();
  stage.addEventListener('keydown', wrapTab);

  // Read-only: what the game is at, for tests and the curious.
  window.virgolande = Object.freeze({
    state,
    messageOpen: () => messageOpen,
    ready: whenReady,
  });

  return { ready, addressSeed, setVisible, setLeft, left: (c) => lefts[c], setText,
           text, setPosition, position: (c) => positions[c], setChecked, focus, setIndicator,
           showMessage, close, publish, setPlacing };
})();
