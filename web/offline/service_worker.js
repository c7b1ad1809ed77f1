// The page's service worker, written into the built site by
// web/offline/write_service_worker.mjs with the build's file list and version.
// The first visit caches the whole site; from then on the page loads from
// that cache, with or without a server. A new build (a new version) caches
// all its files afresh beside the old and takes over only once every page of
// the old build is closed (or the page asks it to): a page never mixes files
// of two builds.
"use strict";

const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = `kalvero-${BUILD}`;

self.addEventListener("install", (event) => {
  // Fresh from the server, past any HTTP cache, so the cache holds this build alone.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("kalvero-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's "load the new build" asks the waiting worker to take over.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address options are the page's own: index.html serves them all.
    const url = new URL(request.url);
    const path = url.pathname.endsWith("/") ? `${url.pathname}index.html` : url.pathname;
    const cached = await cache.match(new URL(path, url), { ignoreSearch: true });
    return cached ?? fetch(request);
  })());
});
