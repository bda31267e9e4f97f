// The offline game: every file of this version of the site is cached when
// the worker installs, and served from the cache, so the game starts and
// plays without a network. A new version (another content hash) caches
// itself beside the old one and removes it once it takes over.
// The build fills in VERSION and FILES.
const VERSION = "@VERSION@";
const FILES = "@FILES@";
const CACHE = "cafe-escape-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(["./", ...FILES])).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("cafe-escape-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Opened once per start of the worker, not once per request.
let opened = null;
const cache = () => opened || (opened = caches.open(CACHE).catch((e) => { opened = null; throw e; }));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    cache().then((c) => c.match(request, { ignoreSearch: true })).then((hit) => hit || fetch(request)));
});
