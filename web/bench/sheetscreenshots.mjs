// The sheet of exercises for the README, as the teacher's page prints it: its two pages and
// the two of its key (the browser's print to PDF with the sheet's print rules, drawn
// to PNG by pdftoppm).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export async function sheetScreenshots(browser, origin, out) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  await context.addInitScript(() => {
    window.printed = false;
    window.print = () => { window.printed = true; };
  });
  const page = await context.newPage();
  await page.goto(`${origin}/fiche.html?niveaux=2&serie=CM2B`);
  await page.waitForFunction(() => window.printed);
  const folder = mkdtempSync(path.join(tmpdir(), 'virgolande-sheet-'));
  const pdf = path.join(folder, 'fiche.pdf');
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  for (const [number, name] of [[1, 'web-worksheet'], [2, 'web-worksheet-2'], [3, 'web-worksheet-key'],
                                [4, 'web-worksheet-key-2']]) {
    execFileSync('pdftoppm', ['-png', '-r', '60', '-singlefile', '-f', `${number}`, '-l', `${number}`, pdf,
                              path.join(out, name)]);
  }
  rmSync(folder, { recursive: true });
  await context.close();
}
