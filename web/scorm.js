// The learning platform's side: run as a SCORM 1.2 package, the page finds the platform's
// API (window.API in a parent or opener window), opens the session, hands it the figures the
// game computed at the end of each series, and closes the session when the page is left.
// An embedding page also gets the figures by postMessage; nothing it sends is read.
// Outside a platform, nothing of this acts.
const VGScorm = (() => {
  // Parents are searched up to this depth, as the standard's own sample does.
  const deepestParent = 7;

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
  let open = api !== null && String(api.LMSInitialize('')) === 'true';
  const mastery = open ? String(api.LMSGetValue('cmi.student_data.mastery_score') || '') : '';

  function masteryScore() {
    return mastery;
  }

  // The end of a series: its values come one by one, in the order they are set, then the end.
  let values = [];
  function value(element, text) {
    values.push([element, text]);
  }

  function seriesFinished() {
    if (open) {
      for (const [element, text] of values)
        api.LMSSetValue(element, text);
      api.LMSCommit('');
    }
    if (window.parent !== window)
      window.parent.postMessage({ virgolande: 'serie-terminee', values }, '*');
    values = [];
  }

  window.addEventListener('pagehide', () => {
    if (open) {
      open = false;
      api.LMSFinish('');
    }
  });

  return { masteryScore, value, seriesFinished };
})();
