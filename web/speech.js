// The browser's speech for the game (speechSynthesis): a French voice, the device's own
// preferred (the page also plays offline), at the game's pace. The game hears whether there
// is one: without, its loudspeaker stays disabled and says why.
'use strict';

const VGSpeech = (() => {
  const synthesis = window.speechSynthesis;
  let voice = null;
  let heard = () => {};

  function choose() {
    const french = synthesis ? synthesis.getVoices().filter((v) => v.lang.toLowerCase().startsWith('fr')) : [];
    const found = french.find((v) => v.localService) ?? french[0] ?? null;
    if (found === voice)
      return;
    voice = found;
    heard(voice !== null);
  }

  // In place of whatever it was saying.
  function say(words) {
    if (!voice)
      return;
    synthesis.cancel();
    const utterance = new SpeechSynthesisUtterance(words);
    utterance.voice = voice;
    utterance.lang = 'fr-FR';
    utterance.rate = VGStart.design.speakingPace;
    synthesis.speak(utterance);
  }

  function stop() {
    if (synthesis)
      synthesis.cancel();
  }

  // Once the game has started: the voices it has now, and as the browser finds more.
  function start(onVoices) {
    heard = onVoices;
    choose();
    if (synthesis)
      synthesis.addEventListener('voiceschanged', choose);
  }

  return { say, stop, start };
})();
