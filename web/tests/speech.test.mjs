// The page's reading aloud through the browser's speech (speechSynthesis): the loudspeaker
// follows the voices the browser has, and what is said is the game's words, in French, with
// the device's own French voice, stopped when the pupil acts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { serve, launch, openGame, site } from './harness.mjs';

const noVoiceHint = "Aucune voix française n'est installée sur cet ordinateur";

// The browser's speech replaced by one that has these voices and records what it is asked.
function recordingSpeech(voices) {
  window.spoken = [];
  window.cancels = 0;
  const synthesis = {
    getVoices: () => voices,
    speak: (utterance) => window.spoken.push({ text: utterance.text, lang: utterance.lang,
                                               voice: utterance.voice && utterance.voice.name, rate: utterance.rate }),
    cancel: () => { window.cancels += 1; },
    addEventListener: () => {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synthesis, configurable: true });
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
}

const voices = [
  { name: 'English', lang: 'en-US', localService: true },
  { name: 'Français en ligne', lang: 'fr-FR', localService: false },
  { name: 'Français', lang: 'fr-FR', localService: true },
];

// The site served with a recording speech put in place before the page's own scripts, as
// every engine can be given it (WebKitWebDriver runs no script of the test's that early).
async function serveWithSpeech(voices) {
  const page = await readFile(path.join(site, 'index.html'), 'utf8');
  return serve({
    'index.html': page.replace('<head>', '<head><script src="recording-speech.js"></script>'),
    'recording-speech.js': `(${recordingSpeech})(${JSON.stringify(voices)});`,
  });
}

let browser;
const servers = {};
before(async () => {
  browser = await launch();
  servers.plain = await serve();
  servers.french = await serveWithSpeech(voices);
  servers.english = await serveWithSpeech(voices.slice(0, 1));
});
after(async () => {
  await browser.close();
  for (const { server } of Object.values(servers))
    server.close();
});

async function started(on, options) {
  const g = await openGame(browser, servers[on].origin, { aids: true, ...options });
  await g.click('level1');
  await g.click('depart');
  return g;
}

const spoken = (g) => g.page.evaluate(() => window.spoken);

test('the loudspeaker and L say the question in words, with the local French voice', async () => {
  const g = await started('french', { settings: 'lecture=bouton' });
  assert.deepEqual(await spoken(g), [], 'nothing said before the pupil asks');
  await g.click('ecouter');
  const [first] = await spoken(g);
  const pace = await g.page.evaluate(() => VGStart.design.speakingPace);
  assert.deepEqual({ ...first, text: undefined }, { text: undefined, lang: 'fr-FR', voice: 'Français', rate: pace });
  assert.match(first.text, /^Question un sur dix/);
  assert.doesNotMatch(first.text, /[0-9]/, 'numbers handed over as words');

  await g.page.keyboard.press('l');
  assert.deepEqual((await spoken(g)).map((u) => u.text), [first.text, first.text]);
  const cancels = await g.page.evaluate(() => window.cancels);
  await g.click('valid');
  assert.ok(await g.page.evaluate(() => window.cancels) > cancels, 'Valider stops the reading');
  await g.context.close();
});

test('lecture=auto says each question as it shows', async () => {
  const g = await started('french', { settings: 'lecture=auto' });
  const said = await spoken(g);
  assert.equal(said.length, 1);
  assert.match(said[0].text, /^Question un sur dix/);
  await g.context.close();
});

test('without a French voice the loudspeaker is disabled and says why', async () => {
  const g = await started('english');
  const button = await g.page.evaluate(() => {
    const e = document.getElementById('ecouter');
    return { hidden: e.hidden, disabled: e.disabled, title: e.title };
  });
  assert.deepEqual(button, { hidden: false, disabled: true, title: noVoiceHint });
  await g.page.keyboard.press('l');
  assert.deepEqual(await spoken(g), []);
  assert.equal((await g.state()).phase, 'asking', 'the game goes on');
  await g.context.close();
});

test('the loudspeaker follows the browser\'s own voices', async () => {
  // Whatever this machine has: enabled when the browser offers a French voice, else disabled
  // with its reason; voices that come later are heard.
  const g = await started('plain');
  await g.page.waitForFunction((hint) => {
    const synthesis = window.speechSynthesis;
    const french = synthesis ? synthesis.getVoices().some((v) => v.lang.toLowerCase().startsWith('fr')) : false;
    const button = document.getElementById('ecouter');
    return !button.hidden && button.disabled === !french && (french || button.title === hint);
  }, noVoiceHint, { polling: 50 });
  await g.context.close();
});
