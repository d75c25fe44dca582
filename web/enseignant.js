// The teacher's page: the settings chosen in the form (written into the page from the
// game's own table when the site is built, with what each takes, how a code is read and the
// command line's form) become the link for the class, its QR code and the desktop's command
// line. Nothing leaves the page: the QR code is drawn here.
'use strict';

(() => {
  const form = document.getElementById('settings');
  const link = document.getElementById('link');
  const command = document.getElementById('command');
  const problem = document.getElementById('problem');
  const qr = document.getElementById('qr');

  const checkable = (field) => field.type === 'checkbox' || field.type === 'radio';

  // Only what differs from the page as written, which shows the game's defaults.
  function chosenSettings() {
    const pairs = [];
    const wrong = [];
    for (const fieldset of form.querySelectorAll('fieldset')) {
      const fields = [...fieldset.querySelectorAll('input')];
      const changed = fields.some((f) => (checkable(f) ? f.checked !== f.defaultChecked : f.value !== f.defaultValue));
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

  function update() {
    const { pairs, wrong } = chosenSettings();
    problem.hidden = wrong.length === 0;
    problem.textContent = wrong.join(' ');
    document.getElementById('result').hidden = wrong.length > 0;
    if (wrong.length)
      return;
    const address = new URL('./', window.location.href);
    address.search = pairs.map(([name, value]) => `${name}=${value}`).join('&');
    link.href = link.textContent = address.href;
    const { program, prefix, separator } = command.dataset;
    command.textContent = [program, ...pairs.map(([name, value]) => `${prefix}${name}${separator}${value}`)].join(' ');
    const code = qrcode(0, 'M');
    code.addData(address.href);
    code.make();
    qr.innerHTML = code.createSvgTag({ cellSize: 4, margin: 16, scalable: true });
  }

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
