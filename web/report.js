// The report of the last series ("Voir le détail"): a modal dialog with its lines, the
// series' result as a QR code for the teacher's page, "Imprimer" (the browser's print, to
// paper or PDF, through report.css's print rules) and "Fermer". Built here so that the
// page's first moments carry none of it.
const VGReport = (() => {
  const style = document.createElement('link');
  style.rel = 'stylesheet';
  style.href = 'report.css';
  document.head.append(style);

  let dialog = null;

  function button(text, id, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = text;
    element.addEventListener('click', action);
    return element;
  }

  function build(print, close) {
    dialog = document.createElement('dialog');
    dialog.id = 'report';
    dialog.setAttribute('aria-labelledby', 'report-title');
    const title = document.createElement('h1');
    title.id = 'report-title';
    const lines = document.createElement('div');
    lines.id = 'report-lines';
    const code = document.createElement('figure');
    code.id = 'report-code';
    const buttons = document.createElement('p');
    buttons.id = 'report-buttons';
    buttons.append(button(print, 'report-print', () => window.print()),
                   button(close, 'report-close', () => dialog.close()));
    dialog.append(title, lines, code, buttons);
    // Printing shows the report alone, on one page (report.css).
    dialog.addEventListener('close', () => document.documentElement.classList.remove('report-open'));
    document.body.append(dialog);
  }

  // The lines come one by one, then the report opens with them.
  let lines = [];
  function line(text) {
    lines.push(text);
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

  function show(title, print, close) {
    if (!dialog)
      build(print, close);
    drawCode();
    document.getElementById('report-title').textContent = title;
    document.getElementById('report-lines').replaceChildren(...lines.map((text) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      return paragraph;
    }));
    lines = [];
    document.documentElement.classList.add('report-open');
    dialog.showModal();
    document.getElementById('report-close').focus();
  }

  return { line, code, show };
})();
