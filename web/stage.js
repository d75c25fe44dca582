// The page's half of the web view, loaded after the first frame (start.js has drawn the
// start and taken the first clicks): the controls' properties, the pictures on canvases,
// the pointer, wheel and keys handed to the game in design pixels (the game decides what
// they do, and what counts while a message is open), and the modal message.
'use strict';

const VG = (() => {
  const { design, designWidth, designHeight } = VGStart;
  const stage = document.getElementById('stage');
  // By the game's numbers: control n is the design's n-th name.
  const elements = design.controls.map((name) => document.getElementById(name));
  // The game's numbers for the cursors, by number.
  const cursors = Object.fromEntries(Object.entries(design.cursors).map(([name, code]) => [code, name]));

  // Each control's place in the table, and where the game has moved it since: the page moves
  // them again when its scale changes.
  const designLefts = elements.map((element) => Math.round(parseFloat(getComputedStyle(element).left) / VGStart.scale()));
  const lefts = [...designLefts];
  const potard = elements.findIndex((element) => element.classList.contains('trackbar'));
  const potardThumb = elements[potard].querySelector('.thumb');
  const rep = elements.findIndex((element) => element.classList.contains('edit'));
  let thumbPosition = 0;
  const pictures = [];     // control number -> {width, height, shapes}
  let module = null;
  let closed = false;
  let seriesUnderWay = false;

  const byName = (name) => elements.findIndex((element) => element.id === name);
  // The control that has the keyboard, in the game's numbers, or -1.
  const focused = () => elements.indexOf(document.activeElement);

  // --- The pupil's hand, handed to the game: pointer, wheel, keys, the buttons ---

  // Design pixels of a pointer event, whatever the page's scale and zoom, and how many
  // design pixels the browser's drag distance and a finger's least target are at this scale.
  function designPoint(event) {
    const box = stage.getBoundingClientRect();
    const scale = box.width / designWidth;
    return { x: (event.clientX - box.left) / scale, y: (event.clientY - box.top) * designHeight / box.height,
             dragDistance: design.dragDistance / scale, leastTarget: design.touchTarget / scale };
  }

  const phases = { pointerdown: design.pointerPhases.press, pointermove: design.pointerPhases.move,
                   pointerup: design.pointerPhases.release, pointercancel: design.pointerPhases.cancel,
                   lostpointercapture: design.pointerPhases.cancel };
  let held = null;   // the pointer the game took

  function pointer(event) {
    if (!module || (event.type === 'pointerdown' && event.button > 0))
      return;
    const at = designPoint(event);
    const phase = phases[event.type];
    if (phase === design.pointerPhases.move && held === null) {
      const cursor = cursors[module._vg_cursor(at.x, at.y)];
      if (stage.style.cursor !== cursor)
        stage.style.cursor = cursor;
      return;
    }
    if (phase !== design.pointerPhases.press && event.pointerId !== held)
      return;
    const taken = module._vg_pointer(phase, design.pointers[event.pointerType] ?? design.pointers.mouse,
                                     event.pointerId, at.x, at.y, at.dragDistance, at.leastTarget);
    if (phase === design.pointerPhases.press && taken) {
      // A second finger while one drags is kept from the page, and moves nothing.
      event.preventDefault();
      if (held === null) {
        held = event.pointerId;
        stage.setPointerCapture(event.pointerId);
      }
    } else if (phase !== design.pointerPhases.press && phase !== design.pointerPhases.move) {
      held = null;
    }
  }

  function wheel(event) {
    if (!module || !event.deltaY)
      return;
    const at = designPoint(event);
    if (module._vg_wheel(at.x, at.y, -Math.sign(event.deltaY)))
      event.preventDefault();
  }

  // The keys the game answers, by the browser's names for them; the keypad's decimal key by
  // its place, when it types (without Num Lock it is Delete).
  function key(event) {
    const code = (event.key.length === 1 ? design.codes[event.code] : undefined) ?? design.keys[event.key];
    if (module && code !== undefined && module._vg_key(code, event.ctrlKey, focused()))
      event.preventDefault();
  }

  function buttonPress(event) {
    if (module && event.button === 0)
      module._vg_buttonPress(elements.indexOf(event.currentTarget), event.timeStamp);
  }

  function wire() {
    for (const type of Object.keys(phases))
      stage.addEventListener(type, pointer);
    stage.addEventListener('wheel', wheel, { passive: false });
    document.addEventListener('keydown', key);
    for (const button of elements.filter((element) => element.localName === 'button'))
      button.addEventListener('pointerdown', buttonPress);
  }

  // --- Pictures ---

  // Drawn at the screen's own resolution: design pixels x page scale x device pixel ratio;
  // a hidden picture is drawn when shown. A button's picture is its canvas.
  function paint(control) {
    if (elements[control].hidden)
      return;
    const canvas = elements[control].localName === 'canvas' ? elements[control] : elements[control].querySelector('canvas');
    const { width, height, shapes } = pictures[control];
    const density = VGStart.density();
    // The box in design pixels.
    const box = getComputedStyle(canvas);
    const boxWidth = parseFloat(box.width) / VGStart.scale();
    const boxHeight = parseFloat(box.height) / VGStart.scale();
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
  // and a translation costs no layout of the page. In CSS pixels at the page's scale (a plain
  // length restyles faster than one the style must compute); a new scale moves them again.
  const cssPixels = (designPixels) => `${designPixels * VGStart.scale()}px`;
  function setLeft(control, left) {
    const shift = left - designLefts[control];
    lefts[control] = left;
    elements[control].style.transform = shift ? `translateX(${cssPixels(shift)})` : '';
  }

  // The thumb stands at its rest place (centred on A's cross at 0) moved by the position.
  function placeThumb() {
    potardThumb.style.transform = `translateX(${cssPixels(thumbPosition)})`;
  }

  function setText(control, text) {
    const element = elements[control];
    if (element instanceof HTMLInputElement)
      element.value = text;
    else
      element.textContent = text;
  }

  const typed = () => elements[rep].value;

  // Where the caret is, as if typed.
  function insertText(control, text) {
    const input = elements[control];
    input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
  }

  // The slider's thumb under A, or the jar filled to its share of its maximum.
  function setPosition(control, position) {
    const element = elements[control];
    element.setAttribute('aria-valuenow', String(position));
    if (control === potard) {
      thumbPosition = position;
      placeThumb();
    } else {
      element.firstChild.style.height = `${(100 * position) / Number(element.getAttribute('aria-valuemax'))}%`;
    }
  }

  function setChecked(control, checked) {
    elements[control].setAttribute('aria-checked', String(checked));
  }

  function setEnabled(control, enabled) {
    elements[control].disabled = !enabled;
  }

  function setHint(control, hint) {
    elements[control].title = hint;
  }

  function focus(control) {
    elements[control].focus({ preventScroll: true });
  }

  function setIndicator(green, discName, sliderName) {
    const disc = elements[byName('preciz')];
    disc.classList.toggle('green', green);
    disc.setAttribute('aria-label', discName);
    elements[potard].setAttribute('aria-label', sliderName);
  }

  // The game's place for messages (design pixels), under the line, at the stage's scale:
  // as wide as the place, never taller; on the page, so that it scrolls with the stage.
  function placeMessage(dialog, place) {
    const box = stage.getBoundingClientRect();
    const scale = box.width / designWidth;
    dialog.style.position = 'absolute';
    dialog.style.margin = '0';
    dialog.style.boxSizing = 'border-box';
    dialog.style.left = `${window.scrollX + box.left + place.left * scale}px`;
    dialog.style.top = `${window.scrollY + box.top + place.top * scale}px`;
    dialog.style.width = `${place.width * scale}px`;
    dialog.style.maxWidth = 'none';
    dialog.style.maxHeight = `${place.height * scale}px`;
  }

  // Modal: the rest of the page is inert until OK (or Escape), which the game then hears.
  const message = document.getElementById('message');
  let returnFocus = null;
  function showMessage(title, text, place) {
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text;
    returnFocus = document.activeElement;
    placeMessage(message, place);
    message.showModal();
  }

  message.addEventListener('close', () => {
    if (returnFocus && returnFocus.focus)
      returnFocus.focus({ preventScroll: true });
    module._vg_messageOk();
  });

  // One mark per point, from the bottom of the jar.
  function setJarMarks(marks) {
    const jar = elements[byName('jarre')];
    for (let mark = 1; mark <= marks; mark++) {
      const line = document.createElement('span');
      line.className = 'mark';
      line.style.bottom = `${(100 * mark) / marks}%`;
      jar.append(line);
    }
  }

  function close() {
    closed = true;
    window.close();
    // A page the pupil opened cannot close itself: it empties instead.
    stage.replaceChildren();
    stage.hidden = true;
    document.getElementById('closed').hidden = false;
  }

  // After the controls, in the page's order as on the screen.
  function showSettingsError(text) {
    const line = document.createElement('p');
    line.id = 'settings-error';
    line.setAttribute('role', 'alert');
    line.textContent = text;
    stage.append(line);
  }

  // The learning platform does not record what the game gives it: said above the stage's
  // controls, once.
  function showPlatformError(text) {
    let line = document.getElementById('platform-error');
    if (!line) {
      line = document.createElement('p');
      line.id = 'platform-error';
      line.setAttribute('role', 'alert');
      stage.append(line);
    }
    line.textContent = text;
  }

  function ready(emscriptenModule) {
    module = emscriptenModule;
    document.documentElement.classList.add('ready');
    VGSpeech.start((frenchVoice) => module._vg_voices(frenchVoice ? 1 : 0));
    VGStart.start((control, time) => module._vg_event(control, time));
  }

  // Leaving or reloading the page in the middle of a series asks first.
  window.addEventListener('beforeunload', (event) => {
    if (!closed && seriesUnderWay)
      event.preventDefault();
  });
  // After Quitter, where the page could not close itself: the game again, from its start.
  // The learning platform's session stays open for the next series.
  document.getElementById('again').addEventListener('click', () => {
    VGScorm.restart();
    window.location.reload();
  });

  document.getElementById('message-ok').addEventListener('click', () => message.close());
  // OK is the message's default button: Enter answers it wherever the focus is inside; Tab
  // stays inside.
  message.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      message.close();
    }
    VGStart.trapTab(event, message);
  });
  wire();
  for (const [control, width, height, shapes] of JSON.parse(document.getElementById('pictures').textContent))
    pictures[control] = { width, height, shapes: Float64Array.from(shapes) };
  VGStart.onDensityChange(() => {
    pictures.forEach((_, control) => paint(control));
    lefts.forEach((left, control) => setLeft(control, left));
    placeThumb();
  });

  return { ready, showSettingsError, showPlatformError, setVisible, setLeft, setText, typed, insertText, setPosition, setChecked,
           setEnabled, setHint, focus, setIndicator, showMessage, setJarMarks, close,
           seriesUnderWay: (underWay) => { seriesUnderWay = underWay; } };
})();
