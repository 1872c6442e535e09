// The game's offline copy. The first visit keeps every file the game starts
// with in a cache named by the build; files the game fetches later (pictures
// left out of the first download) are kept as they arrive, and again by the
// next version. A new build has a new name here, so the browser installs it
// beside the old one and it takes over at once: the page running now keeps
// what it loaded, and the next start is the new version.
'use strict';

const VERSION = '@TP_SITE_VERSION@';
const CACHE = 'threepeaks-' + VERSION;
const START_FILES = @TP_SITE_START_FILES@;

// The pictures an older version fetched as the player went (the chosen deck,
// a picker's thumbnails): a new version keeps them too, so that the game the
// player has been playing still draws with no network after an update.
async function picturesKeptBefore() {
  const names = (await caches.keys()).filter((name) => name.startsWith('threepeaks-') && name !== CACHE);
  const paths = new Set();
  for (const name of names)
    for (const request of await (await caches.open(name)).keys()) {
      const path = new URL(request.url).pathname;
      if (path.includes('/assets/')) paths.add(path);
    }
  return [...paths];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Asked again of the server, which answers "not modified" for the files
    // the page has just loaded: they come from the browser's HTTP cache
    // rather than over the network a second time.
    const request = (file) => new Request(file, {cache: 'no-cache'});
    await cache.addAll(START_FILES.map(request));
    // A picture the new version no longer has is simply not kept.
    const pictures = await picturesKeptBefore();
    await Promise.all(pictures.map((file) => cache.add(request(file)).catch(() => {})));
    await self.skipWaiting();
  })());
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
