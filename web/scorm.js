// The learning platform's side: run as a SCORM 1.2 package, the page finds the platform's
// API (window.API in a parent or opener window), opens the session, hands it the values the
// game composes (as a series starts, at each answer, at its end) and closes the session only
// when the page is really left: "Recommencer" after "Quitter" reloads the page with the
// session still open, so the next series is recorded in it. An embedding page also gets each
// series' values by postMessage; nothing it sends is read. Outside a platform, nothing of
// this acts.
const VGScorm = (() => {
  // Parents are searched up to this depth, as the standard's own sample does.
  const deepestParent = 7;
  // The API's error for a session already open: the one this page left open to restart.
  const alreadyInitialized = '101';
  const sessions = VGStart.design.platformSessions;

  function findIn(start) {
    let win = start;
    for (let depth = 0; win && depth <= deepestParent; ++depth) {
      try {
        if (win.API)
          return win.API;
      } catch (error) {
        return null;   // a window of another origin: no API of ours there
      }
      if (win.parent === win)
        break;
      win = win.parent;
    }
    return null;
  }

  function findApi() {
    const own = window.parent !== window ? findIn(window.parent) : null;
    if (own)
      return own;
    try {
      return window.opener ? findIn(window.opener) : null;
    } catch (error) {
      return null;
    }
  }

  const api = findApi();
  let session = sessions.none;
  if (api !== null) {
    if (String(api.LMSInitialize('')) === 'true')
      session = sessions.open;
    else
      session = String(api.LMSGetLastError()) === alreadyInitialized ? sessions.reopened : sessions.refused;
  }
  let open = session === sessions.open || session === sessions.reopened;
  let restarting = false;

  function get(element) {
    if (!open)
      return '';
    const value = api.LMSGetValue(element);
    return value === undefined || value === null ? '' : String(value);
  }

  let values = [];
  function value(element, text) {
    values.push([element, text]);
  }

  // True when the platform took every value and the commit.
  function commit(seriesEnd) {
    let taken = true;
    if (open) {
      for (const [element, text] of values)
        taken = String(api.LMSSetValue(element, text)) === 'true' && taken;
      taken = String(api.LMSCommit('')) === 'true' && taken;
    }
    if (seriesEnd && window.parent !== window)
      window.parent.postMessage({ virgolande: 'serie-terminee', values }, '*');
    values = [];
    return taken;
  }

  window.addEventListener('pagehide', () => {
    if (open && !restarting) {
      open = false;
      api.LMSFinish('');
    }
  });

  return {
    session: () => session,
    get,
    value,
    commit,
    // The page reloads itself to play again: the session stays open for it.
    restart: () => { restarting = true; },
  };
})();
