// The report of the last series ("Voir le détail"): a modal dialog with its heading, the
// line for the pupil's name, its table (a real table for screen readers), the series' result
// as a QR code for the teacher's page, "Imprimer" (the browser's print, to paper or PDF,
// through report.css's print rules, under the series' file name) and "Fermer". Built here so
// that the page's first moments carry none of it.
const VGReport = (() => {
  const style = document.createElement('link');
  style.rel = 'stylesheet';
  style.href = 'report.css';
  document.head.append(style);

  let dialog = null;
  let fileName = '';

  function button(text, id, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = text;
    element.addEventListener('click', action);
    return element;
  }

  // The browser names a PDF after the page's title: the series' own name while it prints.
  function print() {
    const title = document.title;
    document.title = fileName;
    window.addEventListener('afterprint', () => { document.title = title; }, { once: true });
    window.print();
  }

  function build(printCaption, closeCaption) {
    dialog = document.createElement('dialog');
    dialog.id = 'report';
    dialog.setAttribute('aria-labelledby', 'report-title');
    const title = document.createElement('h1');
    title.id = 'report-title';
    const lines = document.createElement('div');
    lines.id = 'report-lines';
    const name = document.createElement('p');
    name.id = 'report-name';
    const table = document.createElement('table');
    table.id = 'report-table';
    table.setAttribute('aria-labelledby', 'report-title');
    const note = document.createElement('p');
    note.id = 'report-note';
    const code = document.createElement('figure');
    code.id = 'report-code';
    const buttons = document.createElement('p');
    buttons.id = 'report-buttons';
    buttons.append(button(printCaption, 'report-print', print),
                   button(closeCaption, 'report-close', () => dialog.close()));
    dialog.append(title, lines, name, table, note, code, buttons);
    // Printing shows the report alone, on one page (report.css).
    dialog.addEventListener('close', () => document.documentElement.classList.remove('report-open'));
    document.body.append(dialog);
  }

  // The heading lines, the columns and the cells come one by one, then the report opens.
  let lines = [];
  let columns = [];
  let cells = [];
  const line = (text) => { lines.push(text); };
  const column = (text) => { columns.push(text); };
  const cell = (text) => { cells.push(text); };

  function tableRows() {
    const head = document.createElement('thead');
    const headings = document.createElement('tr');
    headings.append(...columns.map((text) => {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = text;
      return th;
    }));
    head.append(headings);
    const body = document.createElement('tbody');
    for (let at = 0; at < cells.length; at += columns.length) {
      const row = document.createElement('tr');
      row.append(...cells.slice(at, at + columns.length).map((text, i) => {
        // The question's number heads its row.
        const element = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0)
          element.scope = 'row';
        element.textContent = text;
        return element;
      }));
      body.append(row);
    }
    return [head, body];
  }

  // The result's QR code, drawn here: nothing leaves the page.
  let result = null;
  function code(text, caption) {
    result = { text, caption };
  }

  // The QR code maker comes with the first report that shows a code.
  let maker = null;
  function codeMaker() {
    maker = maker || new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'qrcode.js';
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
    return maker;
  }

  async function drawCode() {
    const figure = document.getElementById('report-code');
    figure.replaceChildren();
    figure.hidden = !result;
    if (!result)
      return;
    const { text, caption: words } = result;
    result = null;
    await codeMaker();
    const qr = qrcode(0, 'L');
    // Its bytes in UTF-8, which a reader decodes.
    qr.addData(String.fromCharCode(...new TextEncoder().encode(text)));
    qr.make();
    const caption = document.createElement('figcaption');
    caption.textContent = words;
    figure.innerHTML = qr.createSvgTag({ cellSize: 3, margin: 12, scalable: true });
    figure.firstElementChild.setAttribute('role', 'img');
    figure.firstElementChild.setAttribute('aria-label', words);
    figure.append(caption);
  }

  function show(title, printCaption, closeCaption, nameLine, note, name) {
    if (!dialog)
      build(printCaption, closeCaption);
    fileName = name;
    drawCode();
    document.getElementById('report-title').textContent = title;
    document.getElementById('report-lines').replaceChildren(...lines.map((text) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      return paragraph;
    }));
    document.getElementById('report-name').textContent = nameLine;
    document.getElementById('report-table').replaceChildren(...tableRows());
    const noteLine = document.getElementById('report-note');
    noteLine.textContent = note;
    noteLine.hidden = !note;
    lines = [];
    columns = [];
    cells = [];
    document.documentElement.classList.add('report-open');
    dialog.showModal();
    document.getElementById('report-close').focus();
  }

  return { line, column, cell, code, show };
})();
