// The built page as a static host serves it: the right types, nothing outside its folder,
// a manifest whose icons are there at the sizes it names; and a browser that cannot run the
// game is told what it lacks.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { pageFiles, themeColour } from '../../web/package-page.mjs';
import { WEB_DIR, browserOptions, servePage } from './support.mjs';
import { chromium } from 'playwright-core';

const theme = fileURLToPath(new URL('../../src/scenes/theme/Theme.h', import.meta.url));
let server;
before(async () => {
    server = await servePage();
});
after(async () => {
    await server?.close();
});

// A raw request, so that paths reach the server exactly as written.
function get(rawPath) {
    return new Promise((resolve, reject) => {
        http.get({ host: '127.0.0.1', port: server.port, path: rawPath }, (res) => {
            const chunks = [];
            res.on('data', (c) => chunks.push(c));
            res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body: Buffer.concat(chunks) }));
        }).on('error', reject);
    });
}

test('the server gives each file its type and nothing outside the folder', async () => {
    const cases = [
        { path: '/', status: 200, type: /^text\/html/ },
        { path: '/index.wasm', status: 200, type: /^application\/wasm$/ },
        { path: '/index.js?v=2', status: 200, type: /^text\/javascript/ },
        { path: '/manifest.webmanifest', status: 200, type: /^application\/manifest\+json$/ },
        { path: '/sw.js', status: 200, type: /^text\/javascript/ },
        { path: '/missing.js', status: 404 },
        { path: '/../../README.md', status: 404 },
        { path: '/%2e%2e/%2e%2e/README.md', status: 404 },
        { path: '/icons/%00', status: 404 },
    ];
    for (const c of cases) {
        const res = await get(c.path);
        assert.equal(res.status, c.status, c.path);
        if (c.type) assert.match(res.type, c.type, c.path);
    }
});

test('the manifest names the game, its theme colour and icons that exist at their sizes', () => {
    const manifest = JSON.parse(readFileSync(path.join(WEB_DIR, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'wordwheel');
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.theme_color, themeColour(theme));
    const sizes = [];
    for (const icon of manifest.icons) {
        const png = readFileSync(path.join(WEB_DIR, icon.src));
        // A PNG's header holds its width and height, big-endian, at bytes 16 and 20.
        sizes.push(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`);
        assert.equal(sizes.at(-1), icon.sizes, icon.src);
    }
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), 'installable needs 192 and 512 px icons');
    assert.ok(pageFiles(WEB_DIR).includes('manifest.webmanifest'), 'the service worker caches the manifest');
});

test('a browser without WebAssembly or WebGL is told what is missing', async () => {
    const cases = [
        // Without its compilers V8 offers no WebAssembly.
        { lacks: 'WebAssembly', flags: ['--js-flags=--jitless'] },
        { lacks: 'WebGL', flags: ['--disable-3d-apis'] },
    ];
    for (const c of cases) {
        const options = browserOptions();
        const browser = await chromium.launch({ ...options, args: [...options.args, ...c.flags] });
        try {
            const page = await browser.newPage();
            const requests = [];
            page.on('request', (r) => requests.push(new URL(r.url()).pathname));
            await page.goto(server.url);
            const message = await page.textContent('#message');
            assert.match(message, new RegExp(`needs ${c.lacks}`), c.lacks);
            assert.ok(await page.isVisible('#message'), c.lacks);
            assert.deepEqual(requests.filter((r) => /\.(js|wasm|data)$/.test(r)), [], `nothing more is downloaded without ${c.lacks}`);
        } finally {
            await browser.close();
        }
    }
});
