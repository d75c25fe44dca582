// The sheet's page: the game's module (sheet.js) writes the sheet of the series in the
// address; here the class link and its QR code are added, and, the font loaded, the
// browser's printing is opened.
'use strict';

const VGSheet = (() => {
  const printButton = document.getElementById('print');
  printButton.addEventListener('click', () => window.print());

  return {
    show(html, query) {
      const sheet = document.getElementById('sheet');
      sheet.innerHTML = html;
      const link = new URL(`./?${query}`, window.location.href).href;
      const anchor = sheet.querySelector('.class-link');
      anchor.href = anchor.textContent = link;
      const code = qrcode(0, 'M');
      code.addData(link);
      code.make();
      sheet.querySelector('.qr').innerHTML = code.createSvgTag({ cellSize: 4, margin: 16, scalable: true });
      document.fonts.ready.then(() => {
        printButton.disabled = false;
        window.print();
      });
    },
    refuse(text) {
      const problem = document.getElementById('problem');
      problem.textContent = text;
      problem.hidden = false;
    },
  };
})();
