// The teacher's page: the settings chosen in the form (written into the page from the
// game's own table when the site is built, with what each takes, how a code is read and the
// command line's form) become the link for the class, its QR code, the desktop's command
// line, the sheet of exercises and a SCORM package; and without a platform, the class's
// results read from the QR codes of the pupils' reports, by the camera, into a table.
// Nothing leaves the page: the QR code is drawn here, the package zipped here from the
// site's own files, the table kept in the page's memory only.
'use strict';

(() => {
  const form = document.getElementById('settings');
  const link = document.getElementById('link');
  const command = document.getElementById('command');
  const problem = document.getElementById('problem');
  const qr = document.getElementById('qr');

  const checkable = (field) => field.type === 'checkbox' || field.type === 'radio';

  const fieldsOf = (fieldset) => [...fieldset.querySelectorAll('input')];
  const changedIn = (fieldset) => fieldsOf(fieldset)
    .some((f) => (checkable(f) ? f.checked !== f.defaultChecked : f.value !== f.defaultValue));

  // Only what differs from the page as written, which shows the game's defaults; and a
  // setting whose default follows another one that was changed.
  function chosenSettings() {
    const pairs = [];
    const wrong = [];
    for (const fieldset of form.querySelectorAll('fieldset')) {
      const fields = fieldsOf(fieldset);
      const followed = fieldset.dataset.follows && form.querySelector(`fieldset[data-name="${fieldset.dataset.follows}"]`);
      const changed = changedIn(fieldset) || Boolean(followed && changedIn(followed));
      const typed = (field) => ('capitals' in field.dataset ? field.value.toUpperCase() : field.value);
      const value = checkable(fields[0]) ? fields.filter((f) => f.checked).map((f) => f.value).join(',')
        : typed(fields[0]);
      if (!fields.every((f) => f.checkValidity()) || (checkable(fields[0]) && !value))
        wrong.push(fieldset.dataset.refusal);
      else if (changed)
        pairs.push([fieldset.dataset.name, value]);
    }
    return { pairs, wrong };
  }

  // The settings as an address's query.
  const queryOf = (pairs) => pairs.map(([name, value]) => `${name}=${value}`).join('&');

  function update() {
    const { pairs, wrong } = chosenSettings();
    problem.hidden = wrong.length === 0;
    problem.textContent = wrong.join(' ');
    document.getElementById('result').hidden = wrong.length > 0;
    if (wrong.length)
      return;
    const address = new URL('./', window.location.href);
    address.search = queryOf(pairs);
    link.href = link.textContent = address.href;
    const { program, prefix, separator } = command.dataset;
    command.textContent = [program, ...pairs.map(([name, value]) => `${prefix}${name}${separator}${value}`)].join(' ');
    const code = qrcode(0, 'M');
    code.addData(address.href);
    code.make();
    qr.innerHTML = code.createSvgTag({ cellSize: 4, margin: 16, scalable: true });
  }

  // The sheet of the settings chosen above, on a page of its own that opens the printing.
  const printSheet = document.getElementById('print-sheet');
  printSheet.addEventListener('click', () => {
    const { pairs, wrong } = chosenSettings();
    if (wrong.length)
      return;
    const query = [queryOf(pairs)];
    if (!document.getElementById('with-key').checked)
      query.push(printSheet.dataset.withoutKey);
    window.open(`fiche.html?${query.filter(Boolean).join('&')}`, '_blank');
  });

  // The SCORM package: the site's files and schemas, as the site's own package's manifest
  // lists them, with that manifest given the settings chosen above as the launch's
  // parameters, and the mastery score and the score kept chosen here.
  const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
  const xsi = 'http://www.w3.org/2001/XMLSchema-instance';
  const scorm = document.getElementById('scorm');
  const scormProblem = document.getElementById('scorm-problem');
  const made = document.getElementById('package-made');
  const failed = document.getElementById('package-failed');

  async function fetched(name) {
    const response = await fetch(name, { cache: 'no-cache' });
    if (!response.ok)
      throw new Error(name);
    return new Uint8Array(await response.arrayBuffer());
  }

  function packageManifest(text, pairs) {
    const xml = new DOMParser().parseFromString(text, 'application/xml');
    const item = xml.getElementsByTagName('item')[0];
    if (pairs.length)
      item.setAttribute('parameters', `?${queryOf(pairs)}`);
    else
      item.removeAttribute('parameters');
    for (const name of ['datafromlms', 'masteryscore'])
      [...item.getElementsByTagNameNS(adlcp, name)].forEach((element) => element.remove());
    const added = (name, value) => {
      const element = xml.createElementNS(adlcp, `adlcp:${name}`);
      element.textContent = value;
      item.append(element);
    };
    const kept = scorm.querySelector('fieldset[data-name] input:checked');
    if (!kept.defaultChecked)
      added('datafromlms', `${kept.name}=${kept.value}`);
    const mastery = document.getElementById('mastery').value;
    if (mastery !== '')
      added('masteryscore', String(Number(mastery)));
    const out = new XMLSerializer().serializeToString(xml);
    return out.startsWith('<?xml') ? out : `<?xml version="1.0" encoding="UTF-8"?>\n${out}`;
  }

  async function makePackage() {
    const { pairs, wrong } = chosenSettings();
    const mastery = document.getElementById('mastery');
    if (!mastery.checkValidity())
      wrong.push(mastery.closest('fieldset').dataset.refusal);
    scormProblem.hidden = wrong.length === 0;
    scormProblem.textContent = wrong.join(' ');
    made.hidden = true;
    failed.hidden = true;
    if (wrong.length)
      return;
    const manifestText = new TextDecoder().decode(await fetched('imsmanifest.xml'));
    const xml = new DOMParser().parseFromString(manifestText, 'application/xml');
    const schemas = (xml.documentElement.getAttributeNS(xsi, 'schemaLocation') || '').trim().split(/\s+/)
      .filter((_, i) => i % 2 === 1);
    const names = [...xml.getElementsByTagName('file')].map((file) => file.getAttribute('href'));
    const files = { 'imsmanifest.xml': new TextEncoder().encode(packageManifest(manifestText, pairs)) };
    for (const name of names)
      files[name] = await fetched(name);
    // The schemas, and those they import.
    for (const pending = [...schemas]; pending.length;) {
      const name = pending.shift();
      if (!name || name in files)
        continue;
      files[name] = await fetched(name);
      const schema = new DOMParser().parseFromString(new TextDecoder().decode(files[name]), 'application/xml');
      for (const imported of schema.getElementsByTagNameNS('http://www.w3.org/2001/XMLSchema', 'import'))
        pending.push(imported.getAttribute('schemaLocation'));
    }
    const zip = new Blob([fflate.zipSync(files)], { type: 'application/zip' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(zip);
    link.download = document.getElementById('make-package').dataset.file;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    made.hidden = false;
  }

  document.getElementById('make-package').addEventListener('click', () => {
    makePackage().catch(() => { failed.hidden = false; });
  });
  scorm.addEventListener('submit', (event) => event.preventDefault());

  // The class's table: one row a pupil, from the code of their report (its form written into
  // the table from the game's rules: version|level|code|score|a cell a question|ideas).
  const table = document.getElementById('class');
  const ideaNames = JSON.parse(document.getElementById('ideas').textContent);
  const pupil = document.getElementById('pupil');
  const video = document.getElementById('camera');
  const read = new Set();

  function resultRow(text) {
    const { version, separator, ideaSeparator } = table.dataset;
    const fields = text.split(separator).map((field) => field.replace(/%([0-9A-F]{2})/g,
      (_, code) => String.fromCharCode(parseInt(code, 16))));
    if (fields[0] !== version)
      return null;
    const [, level, code, score, ...cells] = fields;
    const ideas = cells.pop().split(ideaSeparator).filter(Boolean).map((n) => ideaNames[Number(n)]);
    return [level, code, score, ...cells, ideas.join(' ; ')];
  }

  function addResult(text) {
    const name = pupil.value.trim();
    document.getElementById('name-first').hidden = name !== '';
    const row = resultRow(text);
    if (!name || !row || read.has(text))
      return;
    read.add(text);
    const line = table.tBodies[0].insertRow();
    for (const value of [name, ...row])
      line.insertCell().textContent = value;
    pupil.value = '';
    pupil.focus();
  }

  const frame = document.createElement('canvas');
  function look() {
    if (video.readyState >= video.HAVE_CURRENT_DATA && video.videoWidth) {
      frame.width = video.videoWidth;
      frame.height = video.videoHeight;
      const context = frame.getContext('2d', { willReadFrequently: true });
      context.drawImage(video, 0, 0);
      const found = jsQR(context.getImageData(0, 0, frame.width, frame.height).data, frame.width, frame.height,
                         { inversionAttempts: 'dontInvert' });
      if (found && found.data)
        addResult(found.data);
    }
    requestAnimationFrame(look);
  }

  document.getElementById('scan').addEventListener('click', async () => {
    try {
      video.srcObject = await navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' } });
      video.hidden = false;
      await video.play();
      requestAnimationFrame(look);
      pupil.focus();
    } catch (error) {
      document.getElementById('no-camera').hidden = false;
    }
  });

  // The table as CSV, for a spreadsheet: semicolons, quoted fields, UTF-8 with its mark.
  document.getElementById('csv').addEventListener('click', (event) => {
    const quoted = (value) => `"${value.replace(/"/g, '""')}"`;
    const lines = [...table.rows].map((row) => [...row.cells].map((cell) => quoted(cell.textContent)).join(';'));
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob(['\ufeff' + lines.join('\r\n') + '\r\n'], { type: 'text/csv' }));
    link.download = event.currentTarget.dataset.file;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });
  document.getElementById('print-class').addEventListener('click', () => window.print());


  // A code longer than the game takes is cut here, and the page says so.
  const shortened = document.getElementById('shortened');
  form.addEventListener('input', (event) => {
    const field = event.target;
    if ('longest' in field.dataset) {
      const longest = Number(field.dataset.longest);
      shortened.hidden = field.value.length <= longest;
      field.value = field.value.slice(0, longest);
    }
    update();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  document.getElementById('copy').addEventListener('click', async () => {
    await navigator.clipboard.writeText(link.href);
    document.getElementById('copied').hidden = false;
  });
  update();
})();
