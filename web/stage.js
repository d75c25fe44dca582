// The page's half of the web view, loaded after the first frame (start.js has drawn the
// start and taken the first clicks): the controls' behaviour, the pictures on canvases,
// the pointer and keys turned into the game's events, and the modal message. Every
// position here is in design pixels (the 1024 x 718 window of the desktop edition),
// whatever the page's scale.
'use strict';

const VG = (() => {
  const { designWidth, designHeight, send } = VGStart;
  const stage = document.getElementById('stage');
  // Written into the page in the game's table order: control n is the n-th element.
  const elements = [...stage.children];
  // The slider: point A's left = position + 62, its cross 9.5 further.
  const sliderOffset = 62;
  const crossOffset = 9.5;

  // Each control's place in the table, and where the game has moved it since.
  const designLefts = elements.map((element) => parseInt(element.style.left, 10));
  const lefts = [...designLefts];
  const positions = elements.map(() => 0);
  const potard = elements.findIndex((element) => element.classList.contains('trackbar'));
  const potardThumb = elements[potard].querySelector('.thumb');
  // The thumb is centred on A's cross: its notch stands under the cross's two columns.
  const thumbWidth = parseFloat(potardThumb.style.width);
  const sliderMaximum = Number(elements[potard].getAttribute('aria-valuemax'));
  const pictures = [];     // control number -> {width, height, shapes}
  let module = null;
  let messageOpen = false;

  const byName = (name) => elements.findIndex((element) => element.id === name);

  // The French way: the keypad's decimal key writes a comma (where it would write a point).
  function keypadComma(event) {
    if (event.code === 'NumpadDecimal' && event.key === '.') {
      event.preventDefault();
      event.target.setRangeText(',', event.target.selectionStart, event.target.selectionEnd, 'end');
    }
  }

  // --- The slider potard and placing point A with the pointer ---

  function sliderKey(event) {
    const steps = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: 2, PageDown: -2 };
    let target = null;
    if (event.key in steps)
      target = positions[potard] + steps[event.key];
    else if (event.key === 'Home')
      target = 0;
    else if (event.key === 'End')
      target = sliderMaximum;
    if (target === null)
      return;
    event.preventDefault();
    moveSlider(target);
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

  let placing = false;

  function setPlacing(now) {
    placing = now;
    stage.classList.toggle('placing', now);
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
    if (!placing || event.button > 0)
      return;
    startDrag(event, designPoint(event).x - positions[potard]);
  }

  function pressOnLine(event) {
    if (!placing || event.button > 0)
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

  // The controls' own keys and pointer: the slider, A and the line, the answer box.
  function wire() {
    const slider = elements[potard];
    slider.addEventListener('keydown', sliderKey);
    elements[byName('rep')].addEventListener('keydown', keypadComma);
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
    const density = VGStart.density();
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
    const shift = left - designLefts[control];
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

  // After the controls, so that control n stays the stage's n-th element.
  function showSettingsError(text) {
    const line = document.createElement('p');
    line.id = 'settings-error';
    line.setAttribute('role', 'alert');
    line.textContent = text;
    stage.append(line);
  }

  function ready(emscriptenModule) {
    module = emscriptenModule;
    document.documentElement.classList.add('ready');
    // Nothing reaches the game while its message is open.
    VGStart.start({
      send: (control) => {
        if (!messageOpen)
          module._vg_event(control);
      },
      state,
      messageOpen: () => messageOpen,
    });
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
  wire();
  for (const [control, width, height, shapes] of JSON.parse(document.getElementById('pictures').textContent))
    pictures[control] = { width, height, shapes: Float64Array.from(shapes) };
  VGStart.onDensityChange(() => pictures.forEach((_, control) => paint(control)));

  return { ready, addressSeed, showSettingsError, setVisible, setLeft, left: (c) => lefts[c], setText,
           text, setPosition, position: (c) => positions[c], setChecked, focus, setIndicator,
           showMessage, close, publish, setPlacing };
})();
