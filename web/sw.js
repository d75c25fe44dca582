// Offline play: everything the page needs is kept after the first visit. The network is
// asked first so that a new version reaches the pupil; the copy serves when it fails.
const cacheName = 'virgolande';
const files = ['./', 'index.html', 'stage.js', 'report.js', 'report.css', 'scorm.js', 'virgolande.js', 'virgolande.wasm',
               'ComicNeue-Regular.woff2', 'manifest.webmanifest', 'icon.svg', 'icon-32.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(cacheName).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true })));
});
