// The series report for the README: on the page after a series, and its printed page (the
// browser's print to PDF with the page's print rules, drawn to PNG by pdftoppm).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { openGame, answer, viewports } from '../tests/harness.mjs';

export async function reportScreenshots(browser, origin, out) {
  const g = await openGame(browser, origin, { seed: 32, viewport: viewports.desktop });
  const { page } = g;
  await g.click('level2');
  await g.click('depart');
  for (let i = 1; i <= 10; ++i) {
    const right = i % 4 !== 0;
    await answer(g, right);
    if (!right) {
      await page.waitForFunction(() => window.virgolande.messageOpen());
      await g.dismiss();
      await g.click('ok');
    }
  }
  await page.waitForFunction(() => window.virgolande.messageOpen());
  await g.dismiss();
  await g.click('detail');
  await page.waitForSelector('#report[open]');
  await page.screenshot({ path: path.join(out, 'web-report.png') });

  const folder = mkdtempSync(path.join(tmpdir(), 'virgolande-print-'));
  const pdf = path.join(folder, 'rapport.pdf');
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
  execFileSync('pdftoppm', ['-png', '-r', '60', '-singlefile', pdf, path.join(out, 'web-report-printed')]);
  rmSync(folder, { recursive: true });
  await g.context.close();
}
