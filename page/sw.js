// The game's offline copy. The first visit keeps every file the game starts
// with in a cache named by the build; files the game fetches later (pictures
// left out of the first download) are kept as they arrive. A new build has a
// new name here, so the browser installs it beside the old one and it takes
// over at once: the page running now keeps what it loaded, and the next start
// is the new version.
'use strict';

const VERSION = '@TP_SITE_VERSION@';
const CACHE = 'threepeaks-' + VERSION;
const START_FILES = @TP_SITE_START_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // Asked again of the server, which answers "not modified" for the files
      // the page has just loaded: they come from the browser's HTTP cache
      // rather than over the network a second time.
      .then((cache) => cache.addAll(START_FILES.map((file) => new Request(file, {cache: 'no-cache'}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith('threepeaks-') && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// From the cache first; what is not there comes from the network and is kept.
// The page's address may carry a query (the benchmark's renderer choice): the
// page is the same page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const navigation = request.mode === 'navigate';
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(navigation ? 'index.html' : request, {ignoreSearch: navigation});
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  })());
});
