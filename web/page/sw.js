// The offline copy of the game: the page, the game's script, wasm and data,
// kept in a cache named after the build (scripts/web writes the version and
// the versioned file names below), so that an update installs beside the
// old copy and replaces it whole once ready. Everything else the page asks
// of its own site is kept as it is first fetched (a language's data when the
// player chooses it). Requests to other sites pass through untouched.
'use strict';
const VERSION = 'dev';
const FILES = ['letterfall.js', 'letterfall.wasm', 'letterfall.data'];
// The home-screen icons are the browser's to keep when it installs the page.
const PAGE = ['./', 'letterfall-page.js', 'manifest.webmanifest', 'icon.svg'];
const CACHE = 'letterfall-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Versioned files are immutable: the HTTP cache's copy (the one the page
    // just loaded) is as good as the server's, so a first visit downloads
    // nothing twice. The page's own files are checked with the server.
    await Promise.all(FILES.map(async (name) => {
      const response = await fetch(name, { cache: 'force-cache' });
      if (!response.ok) throw new Error(name + ': ' + response.status);
      await cache.put(name, response);
    }));
    await cache.addAll(PAGE.map((name) => new Request(name, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('letterfall-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page itself: the kept copy of this version (an update arrives as
    // a new worker with its own).
    const key = request.mode === 'navigate' ? './' : request;
    const kept = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  })());
});
