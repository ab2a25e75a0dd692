// The page's service worker: after one visit the game starts with no network.
// Installing it stores every file of the build in a cache named after a hash of those files,
// so each build has its own cache and a new build's sw.js differs byte for byte, which is
// what makes the browser install it. Requests for the game's files go to the network first
// (a changed build is seen on the very next visit) and fall back to the cache when the
// network cannot be reached. The package step fills in CACHE and FILES.
const CACHE = 'wordwheel-@VERSION@';
const FILES = @FILES@;

const scope = new URL(self.registration.scope);
const listed = new Set(FILES.map((f) => new URL(f, scope).pathname));

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(CACHE)
            // Revalidated: the stored copy must be this build's file, yet one the page has
            // just loaded comes from the HTTP cache rather than over the network again.
            .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((n) => n.startsWith('wordwheel-') && n !== CACHE)
                        .map((n) => caches.delete(n)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    if (url.origin !== scope.origin) return;
    const page = request.mode === 'navigate' && url.pathname.startsWith(scope.pathname);
    if (!page && !listed.has(url.pathname)) return;
    event.respondWith(
        fetch(request).catch(async () => {
            const cache = await caches.open(CACHE);
            // The address of a page carries options (?seed=…); the stored page has none.
            const stored = page
                ? await cache.match(new URL('index.html', scope).href)
                : await cache.match(request, { ignoreSearch: true });
            return stored || Response.error();
        }),
    );
});
