// The offline cache: the site's shell (the page, the game, its icons, the pack's index and the files
// every scene needs) is kept when the service worker installs; every file of the pack is kept the
// first time it is fetched, and the page asks for the rest of the pack in the background once the game
// runs. Pack files carry their content's hash in their address (?v=…), so a new version of the site
// fetches only what changed; what the new index no longer names is dropped. The site's writer fills
// in the version and the shell's list.
'use strict';

const VERSION = '@VERSION@';
const SHELL = @SHELL@;
const SHELL_CACHE = 'mobbity-shell-' + VERSION;
const PACK_CACHE = 'mobbity-pack';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(SHELL_CACHE);
    await cache.addAll(SHELL.map((u) => new Request(u, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('mobbity-shell-') && name !== SHELL_CACHE) await caches.delete(name);
    // Pack files of other versions go.
    const wanted = new Set(SHELL.map((u) => new URL(u, self.registration.scope).href));
    const index = await (await caches.open(SHELL_CACHE)).match('assets/index.json');
    if (index) {
      const files = (await index.json()).files;
      for (const path of Object.keys(files)) wanted.add(packUrl(path, files[path]));
      const pack = await caches.open(PACK_CACHE);
      for (const request of await pack.keys()) if (!wanted.has(request.url)) await pack.delete(request);
    }
    await self.clients.claim();
  })());
});

function packUrl(path, entry) {
  const encoded = path.split('/').map(encodeURIComponent).join('/');
  return new URL('assets/' + encoded + (entry[3] ? '?v=' + entry[3] : ''), self.registration.scope).href;
}

// The shell by its address without the query (index.html?script=… is the page); pack files by their
// whole address. Cache first, then the network, keeping what it gives.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const isPack = url.pathname.includes('/assets/') && url.searchParams.has('v');
  event.respondWith((async () => {
    const shell = await caches.open(SHELL_CACHE);
    const hit = isPack ? (await (await caches.open(PACK_CACHE)).match(request)) || (await shell.match(request))
                       : await shell.match(request, { ignoreSearch: true });
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && isPack) {
      const copy = response.clone();
      event.waitUntil(caches.open(PACK_CACHE).then((pack) => pack.put(request, copy)));
    }
    return response;
  })());
});

// The page's requests to keep pack files for offline visits: those it fetched before this worker
// took control, and then the whole pack. One file at a time, skipping what is kept already, so the
// game's own fetches go first; the page hears when a list is done.
let queue = Promise.resolve();
self.addEventListener('message', (event) => {
  const m = event.data;
  if (!m || m.type !== 'keep' || !Array.isArray(m.urls)) return;
  const source = event.source;
  queue = queue.then(async () => {
    const pack = await caches.open(PACK_CACHE);
    const shell = await caches.open(SHELL_CACHE);
    let kept = 0, missed = 0;
    for (const u of m.urls) {
      const url = new URL(u, self.registration.scope).href;
      if ((await pack.match(url)) || (await shell.match(url))) {
        kept++;
        continue;
      }
      try {
        const response = await fetch(url);
        if (response.ok) {
          await pack.put(url, response);
          kept++;
        } else {
          missed++;
        }
      } catch (e) {
        missed++;  // offline: another visit keeps the rest
      }
    }
    if (source) source.postMessage({ type: 'kept', what: m.what, kept, missed });
  });
  event.waitUntil(queue);
});
