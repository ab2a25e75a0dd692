// Serves a built page folder on the loopback address, as any static web host would: the
// right MIME types (a .wasm file must be application/wasm or the browser will not stream-
// compile it), revalidation on every load so a rebuilt page is seen at once, nothing outside
// the folder. `make web-play` runs it; the browser tests start and stop it themselves.
//
//   node web/serve.mjs [--port N] [--open] DIR    (port 0 or none: a free one)
import { spawn, spawnSync } from 'node:child_process';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const MIME_TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.css': 'text/css; charset=utf-8',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.ttf': 'font/ttf',
    '.txt': 'text/plain; charset=utf-8',
};

// The file a request path names inside `root`, or null for one that climbs out of it.
export function resolveInside(root, urlPath) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
        return null;
    }
    if (decoded.includes('\0')) return null;
    const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
    const inside = path.relative(root, file);
    if (inside.startsWith('..') || path.isAbsolute(inside)) return null;
    return decoded.endsWith('/') ? path.join(file, 'index.html') : file;
}

async function answer(root, req, res) {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
        res.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    let file = resolveInside(root, req.url);
    let info = file && (await stat(file).catch(() => null));
    if (info && info.isDirectory()) {
        file = path.join(file, 'index.html');
        info = await stat(file).catch(() => null);
    }
    if (!info || !info.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
        return;
    }
    const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
    const headers = {
        'Content-Type': MIME_TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
    };
    if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers).end();
        return;
    }
    res.writeHead(200, { ...headers, 'Content-Length': info.size });
    if (req.method === 'HEAD') {
        res.end();
        return;
    }
    createReadStream(file).pipe(res);
}

// Starts serving `root`; resolves to {url, port, close()} once it listens. `onRequest` sees
// each request's path (the tests count what reached the network).
export function startServer(root, { port = 0, host = '127.0.0.1', onRequest } = {}) {
    const folder = path.resolve(root);
    const sockets = new Set();
    const server = http.createServer((req, res) => {
        onRequest?.(req.url);
        answer(folder, req, res).catch((error) => {
            if (!res.headersSent) res.writeHead(500).end(String(error));
            else res.destroy();
        });
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => {
            const actual = server.address().port;
            resolve({
                url: `http://${host}:${actual}/`,
                port: actual,
                // Drops open keep-alive connections too, so a closed server is a cut network.
                close: () =>
                    new Promise((done) => {
                        server.close(() => done());
                        for (const socket of sockets) socket.destroy();
                    }),
            });
        });
    });
}

function findChromium() {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
        const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
        if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
    }
    return null;
}

async function main(argv) {
    let port = 0;
    let open = false;
    let root = null;
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === '--port') port = Number(argv[++i]);
        else if (argv[i] === '--open') open = true;
        else if (!root) root = argv[i];
        else root = undefined;
    }
    if (!root || !Number.isInteger(port) || port < 0 || port > 65535) {
        console.error('usage: node web/serve.mjs [--port N] [--open] DIR');
        process.exit(2);
    }
    const info = await stat(path.join(root, 'index.html')).catch(() => null);
    if (!info) {
        console.error(`${root}/index.html is missing: run make web first`);
        process.exit(1);
    }
    let server;
    try {
        server = await startServer(root, { port });
    } catch (error) {
        console.error(`cannot serve on port ${port}: ${error.message}`);
        process.exit(1);
    }
    console.log(`wordwheel is served at ${server.url}  (Ctrl+C stops)`);
    if (open && (process.env.DISPLAY || process.env.WAYLAND_DISPLAY)) {
        const browser = findChromium();
        if (browser) spawn(browser, [server.url], { detached: true, stdio: 'ignore' }).unref();
    }
    const stop = () => server.close().then(() => process.exit(0));
    process.on('SIGINT', stop);
    process.on('SIGTERM', stop);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url))
    await main(process.argv.slice(2));
