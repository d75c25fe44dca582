// The tests' build: what the game is at, read by the tests, its clicks' clock moved on, and a
// promise that settles once the game has started and taken the clicks made before.
var VGTest = { published: {} };
window.virgolande = Object.freeze({
  state: () => {
    Module._vg_state();
    return VGTest.published;
  },
  messageOpen: () => Boolean(window.virgolande.state().messageOpen),
  advanceInputClock: (milliseconds) => Module._vg_advanceInputClock(milliseconds),
  ready: new Promise((resolve) => addOnPostRun(() => resolve())),
});
