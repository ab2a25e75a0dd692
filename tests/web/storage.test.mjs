// A browser that refuses the game its storage (a private window without IndexedDB, a full
// quota, a write that never answers): the player is told that progress can't be saved, once
// until saving works again, and the game plays on; what was played meanwhile is saved as
// soon as storage takes it again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    VIEWPORTS, answersOf, closeDialog, component, dialogInFront, levelComplete, openFirstLevel, openGame, Pointer,
    solve, soundEnabled, stillAt, unlocked, until, pageAndBrowserForFile,
} from './support.mjs';

const desktop = VIEWPORTS.find((v) => v.name === 'desktop');
const shared = pageAndBrowserForFile();

// The page's storage state and what the player was told, as the log says it.
function watch(page) {
    const told = [];
    page.on('console', (message) => {
        const m = /told the player "(Progress can't be saved[^"]*)"/.exec(message.text());
        if (m) told.push(m[1]);
    });
    return {
        told,
        failing: () => page.evaluate(() => Module.wordwheelData.failing),
    };
}

test('with IndexedDB refused, as in a private window, the player is told and play goes on', async () => {
    const context = await shared.browser.newContext(desktop.options);
    try {
        const page = await context.newPage();
        await page.addInitScript(() => {
            IDBFactory.prototype.open = function () {
                const request = new EventTarget();
                setTimeout(() => {
                    request.error = new DOMException('The user denied permission to access the database.', 'SecurityError');
                    const event = new Event('error', { cancelable: true });
                    request.onerror?.call(request, event);
                    request.dispatchEvent(event);
                });
                return request;
            };
        });
        await openGame(page, shared.server.url);
        const pointer = new Pointer(page, false);
        await openFirstLevel(page, pointer);
        for (const answer of answersOf()) await solve(page, pointer, answer);
        await until('the level to be won', () => levelComplete(page));
        const notice = await until('the player to be told', async () => (await component(page, 'SaveNotice'))?.lastNotice);
        assert.match(notice, /^Progress can't be saved/);
    } finally {
        await context.close();
    }
});

test('with a full quota the player is told once, plays on, and the level is saved once there is room', async () => {
    const context = await shared.browser.newContext(desktop.options);
    try {
        const page = await context.newPage();
        const storage = watch(page);
        // A one-byte quota: IndexedDB aborts every flush's transaction at its commit.
        const cdp = await context.newCDPSession(page);
        const origin = new URL(shared.server.url).origin;
        await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
        await openGame(page, shared.server.url);
        const pointer = new Pointer(page, false);
        await openFirstLevel(page, pointer);
        const [first, ...rest] = answersOf();
        await solve(page, pointer, first);
        await until('the player to be told', async () => (await component(page, 'SaveNotice'))?.lastNotice);
        assert.deepEqual(storage.told, ["Progress can't be saved: storage is full"]);

        await cdp.send('Storage.overrideQuotaForOrigin', { origin });
        for (const answer of rest) await solve(page, pointer, answer);
        await until('the level to be won', () => levelComplete(page));
        await until('a flush that worked', async () => !(await storage.failing()));
        assert.equal(storage.told.length, 1, 'told once while storage was full');

        await page.reload();
        await openGame(page, shared.server.url);
        assert.deepEqual(await unlocked(page), [0, 0, 1], 'the level won while storage was full is saved');
    } finally {
        await context.close();
    }
});

test('a flush that never answers is given up, told, and the next one saves', async () => {
    const context = await shared.browser.newContext(desktop.options);
    try {
        const page = await context.newPage();
        const storage = watch(page);
        await page.addInitScript(() => {
            window.Module = { wordwheelFlushTimeoutMs: 1000 };
            // While hangWrites is set a write never answers, and its transaction is kept
            // open (it neither completes nor fails) until it is cleared.
            const put = IDBObjectStore.prototype.put;
            IDBObjectStore.prototype.put = function () {
                if (!window.hangWrites) return put.apply(this, arguments);
                const keepOpen = () => {
                    if (window.hangWrites) this.get('').onsuccess = keepOpen;
                };
                keepOpen();
                return {};
            };
        });
        await openGame(page, shared.server.url);
        const pointer = new Pointer(page, false);
        const toggleSound = async () => {
            await pointer.tapObject('ButtonSettings');
            await until('the settings', async () => (await dialogInFront(page)) === 'Settings');
            const was = await soundEnabled(page);
            await pointer.tap(await stillAt(page, 'ToggleSound'));
            await until('the sound switched', async () => (await soundEnabled(page)) !== was);
            await closeDialog(page, 'Settings');
        };
        const hang = (on) => page.evaluate((value) => (window.hangWrites = value), on);

        await until('the home screen', () => component(page, 'ButtonPlay'));
        await hang(true);
        await toggleSound();
        await until('the player to be told', async () => storage.told.length === 1);

        await hang(false);
        await toggleSound();
        await until('a flush that worked', async () => !(await storage.failing()));
        await hang(true);
        await toggleSound();
        await until('the player to be told again', async () => storage.told.length === 2);
        assert.match(storage.told[1], /^Progress can't be saved/);

        // Nothing more is written: the failed flush is tried again by itself.
        await hang(false);
        await until('the flush tried again', async () => !(await storage.failing()));
        await page.reload();
        await openGame(page, shared.server.url);
        assert.equal(await soundEnabled(page), false, 'the last switch of the sound is saved');
    } finally {
        await context.close();
    }
});
