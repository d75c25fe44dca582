// Offline play, one release at a time. Every file but the pages and the manifest is named
// by its content, so a page only ever asks for its own release's files; this worker keeps
// its release whole in a cache of its own, and asks the server afresh for the rest, with
// the cache as the answer when the network fails or hangs.
const release = /* written when the site is built */ null;
const networkWait = 3000;   // ms: after that, a hanging server is taken for none

self.addEventListener('install', (event) => {
  // Fetched past the browser's own cache, which may hold an older release's page.
  event.waitUntil(caches.open(release.cache).then((cache) =>
    cache.addAll(release.files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

// The older releases' caches go once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(release.prefix) && name !== release.cache)
    .map((name) => caches.delete(name)))));
});

// A newer release's worker, waiting with all its files, takes over when the only page of
// the game navigates (a reload, a new visit): that page is replaced whole, and no page in
// the middle of a series changes its worker.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over')
    self.skipWaiting();
});
function handOver() {
  return self.clients.matchAll().then((pages) => {
    if (pages.length <= 1)
      self.registration.waiting?.postMessage('take-over');
  });
}

const fromCache = (request, name) => caches.open(release.cache).then((cache) =>
  cache.match(request, { ignoreSearch: true }).then((found) => found || (name && cache.match(name))));

// The server's answer, revalidated; the cache's after networkWait or when it fails.
function fresh(request, name) {
  const network = fetch(request.url, { cache: 'no-cache', credentials: 'same-origin' });
  const late = new Promise((resolve) => { setTimeout(resolve, networkWait); });
  return Promise.race([network.catch(() => null), late])
    .then((answer) => answer || fromCache(request, name))
    .then((answer) => answer || network);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin)
    return;
  const name = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (request.mode === 'navigate' && self.registration.waiting)
    event.waitUntil(handOver());
  if (release.named.includes(name)) {
    // Named by its content: a copy is never out of date.
    event.respondWith(fromCache(request).then((copy) => copy || fetch(request)));
  } else {
    // The game's page under any address of its folder (./, index.html, with settings).
    event.respondWith(fresh(request, request.mode === 'navigate' && (name === '' || name === 'index.html')
      ? 'index.html' : null));
  }
});
