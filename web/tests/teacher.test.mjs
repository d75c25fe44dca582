// The teacher's page: the settings chosen give the link for the class, the same link in
// its QR code (read back with a QR decoder), and the desktop's command line.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import jsQR from 'jsqr';
import { serve, launch, decodePng, gameReady } from './harness.mjs';

let server, origin, browser;
before(async () => { ({ server, origin } = await serve()); browser = await launch(); });
after(async () => { await browser.close(); server.close(); });

const box = (name, value) => `input[name=${name}][value="${value}"]`;

const choices = [
  { name: 'nothing changed: the plain game', steps: [], query: '' },
  { name: 'one level, placing only, a code, Quitter hidden',
    steps: [['uncheck', box('niveaux', 1)], ['uncheck', box('niveaux', 3)], ['check', box('questions', 'placer')],
            ['fill', '#serie', 'cm2b'], ['check', box('quitter', 'non')]],
    query: 'niveaux=2&questions=placer&serie=CM2B&quitter=non' },
  // Reading aloud's default follows the aids: the choice the page shows is written out.
  { name: 'two levels, reading only, no aids, the loudspeaker as shown',
    steps: [['uncheck', box('niveaux', 2)], ['check', box('questions', 'lire')], ['check', box('aides', 'non')]],
    query: 'niveaux=1,3&questions=lire&aides=non&lecture=bouton' },
  { name: 'no aids and nothing read aloud',
    steps: [['check', box('aides', 'non')], ['check', box('lecture', 'non')]],
    query: 'aides=non&lecture=non' },
  { name: 'read aloud as it appears, numbers with virgule',
    steps: [['check', box('lecture', 'auto')], ['check', box('lecture-nombres', 'virgule')]],
    query: 'lecture=auto&lecture-nombres=virgule' },
  { name: 'a choice changed and changed back',
    steps: [['check', box('questions', 'lire')], ['check', box('questions', 'melange')]], query: '' },
];

async function openTeacherPage() {
  const context = await browser.newContext({ viewport: { width: 1100, height: 900 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(`${origin}/enseignant.html`);
  return { context, page, errors };
}

for (const choice of choices) {
  test(`teacher's page: ${choice.name}`, async () => {
    // The link and the command line carry exactly the settings changed; the QR code reads back as the link.
    const { context, page, errors } = await openTeacherPage();
    for (const [action, selector, value] of choice.steps)
      await page[action](selector, value);
    const expected = `${origin}/${choice.query ? `?${choice.query}` : ''}`;
    assert.equal(await page.textContent('#link'), expected);
    assert.equal(await page.getAttribute('#link', 'href'), expected);
    const options = choice.query ? choice.query.split('&').map((pair) => ` --${pair}`).join('') : '';
    assert.equal(await page.textContent('#command'), `virgolande${options}`);
    const shot = decodePng(await page.locator('#qr').screenshot());
    const pixels = new Uint8ClampedArray(shot.width * shot.height * 4);
    for (let y = 0; y < shot.height; ++y) {
      for (let x = 0; x < shot.width; ++x)
        pixels.set(shot.pixel(x, y), (y * shot.width + x) * 4);
    }
    assert.equal(jsQR(pixels, shot.width, shot.height)?.data, expected);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("teacher's page: the link opens the game as set", async () => {
  // Followed, the link gives the game the settings chosen: one level already chosen, no Quitter.
  const { context, page } = await openTeacherPage();
  await page.uncheck(box('niveaux', 1));
  await page.uncheck(box('niveaux', 2));
  await page.check(box('quitter', 'non'));
  await page.click('#link');
  await page.waitForURL(/niveaux=3&quitter=non$/);
  await gameReady(page);
  const game = await page.evaluate(() => window.virgolande.state());
  assert.equal(game.phase, 'ready');
  assert.equal(game.level, 3);
  assert.equal(await page.isHidden('#quit'), true);
  await context.close();
});

const refusals = [
  { name: 'no level', steps: [['uncheck', box('niveaux', 1)], ['uncheck', box('niveaux', 2)], ['uncheck', box('niveaux', 3)]],
    problem: "Niveaux proposés à l'élève : 1, 2, 3 ou plusieurs séparés par des virgules (par exemple 1,3)." },
  { name: 'a code with a space', steps: [['fill', '#serie', 'CM 2']],
    problem: 'Code de série : la même série de dix questions pour toute la classe : un code de 1 à 12 lettres ou '
      + 'chiffres (par exemple CM2B).' },
];

for (const refusal of refusals) {
  test(`teacher's page refuses ${refusal.name}`, async () => {
    // A choice the game would refuse gives no link, and says what the setting takes.
    const { context, page } = await openTeacherPage();
    for (const [action, selector, value] of refusal.steps)
      await page[action](selector, value);
    assert.equal(await page.textContent('#problem'), refusal.problem);
    assert.equal(await page.isHidden('#result'), true);
    await context.close();
  });
}

test("teacher's page: a code too long is cut, and said", async () => {
  // A pasted code longer than the game takes keeps its first letters, and the page says so
  // beside the field; a code that fits says nothing.
  const { context, page } = await openTeacherPage();
  await page.fill('#serie', 'cm2bcm2bcm2bcm2b');
  assert.equal(await page.inputValue('#serie'), 'cm2bcm2bcm2b');
  assert.equal(await page.textContent('#link'), `${origin}/?serie=CM2BCM2BCM2B`);
  assert.equal(await page.isVisible('#shortened'), true);
  assert.equal(await page.textContent('#shortened'),
    'Code raccourci\u00A0: un code a au plus 12 lettres ou chiffres, seuls les 12 premiers sont gardés.');
  await page.fill('#serie', 'cm2b');
  assert.equal(await page.isHidden('#shortened'), true);
  await context.close();
});
