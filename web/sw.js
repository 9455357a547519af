// Keeps the site for play without a network: every file is put in the cache when this worker
// installs and answered from there after that. tools/build-web.sh writes the site's version
// below, so each new build installs afresh and drops the files of the one before.
//
// The page registers this worker once the game's first frame is up, by when the browser's own
// cache holds what the page fetched. Each file is asked for with `no-cache`: the browser asks
// the host again with the validators of its copy, and a host that answers "not modified" sends
// no body, so a first visit downloads the site once, not twice. Files the page has not fetched
// yet (the icons, say) come whole.
const CACHE = 'drav-@VERSION@';
const FILES = ['./', 'drav.js', 'drav.wasm', 'drav-late.data', 'DravFont.woff2',
  'icon-192.png', 'icon-512.png', 'manifest.webmanifest'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('drav-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page is kept once, as the folder's address; its own name is the same page.
function keyOf(request) {
  const url = new URL(request.url);
  return url.pathname.endsWith('/index.html') ? new URL('./', url).href : request;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(keyOf(request), {ignoreSearch: true}))
    .then((hit) => hit || fetch(request)));
});
