// After one visit the page's service worker starts and plays the game with the network cut
// (the test's own server stopped, the browser offline), and a new build of the page is what
// the next visit gets, online and then offline.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { writeServiceWorker } from '../../web/package-page.mjs';
import {
    VIEWPORTS, answersOf, copyOfPage, launch, levelComplete, openFirstLevel, openGame, Pointer, removeDir,
    servePage, solve, until,
} from './support.mjs';

const phone = VIEWPORTS.find((v) => v.name === 'phone');
let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

// A visit that ends once the service worker controls the page and holds the build's files.
async function visit(context, url) {
    const page = await context.newPage();
    await openGame(page, url);
    await until('the service worker', () =>
        page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            return registration?.active?.state === 'activated' && navigator.serviceWorker.controller !== null;
        }),
    );
    return page;
}

const build = (page) => page.evaluate(() => document.querySelector('meta[name=build]')?.content);

async function cutNetwork(context, server) {
    await server.close();
    await context.setOffline(true);
}

test('after one visit the game starts and plays with the network cut', async () => {
    const context = await browser.newContext(phone.options);
    try {
        const server = await servePage();
        await (await visit(context, server.url)).close();
        await cutNetwork(context, server);

        const page = await context.newPage();
        await openGame(page, server.url);
        const pointer = new Pointer(page, true);
        await openFirstLevel(page, pointer);
        for (const answer of answersOf()) await solve(page, pointer, answer);
        await until('the level to be won', () => levelComplete(page));
    } finally {
        await context.close();
    }
});

test('a new build of the page is what the next visit gets, and then offline too', async () => {
    const dir = copyOfPage();
    const context = await browser.newContext(phone.options);
    try {
        let server = await servePage(dir);
        const first = await visit(context, server.url);
        const oldCache = await first.evaluate(() => caches.keys());
        await first.close();

        const index = path.join(dir, 'index.html');
        writeFileSync(index, readFileSync(index, 'utf8').replace('</head>', '<meta name="build" content="rebuilt">\n</head>'));
        writeServiceWorker(dir);
        // Same address, same origin: the service worker's scope is the one from the first visit.
        await server.close();
        server = await servePage(dir, { port: server.port });

        const second = await visit(context, server.url);
        assert.equal(await build(second), 'rebuilt');
        await until('the new build in the cache', async () => {
            const names = await second.evaluate(() => caches.keys());
            return names.length === 1 && names[0] !== oldCache[0];
        });
        await second.close();

        await cutNetwork(context, server);
        const third = await context.newPage();
        await openGame(third, server.url);
        assert.equal(await build(third), 'rebuilt');
    } finally {
        await context.close();
        removeDir(dir);
    }
});
