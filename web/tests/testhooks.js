// The tests' build's own functions for the game (testhooks.cpp).
mergeInto(LibraryManager.library, {
  vg_addressSeed: function () {
    const seed = new URLSearchParams(window.location.search).get('seed');
    return seed !== null && /^\d{1,9}$/.test(seed) ? Number(seed) : -1;
  },
  vg_publish: function (json) { VGTest.published = Object.freeze(JSON.parse(UTF8ToString(json))); },
});
