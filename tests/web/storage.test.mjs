// A browser that refuses the game its storage (a private window without IndexedDB, a full quota):
// the player is told that progress can't be saved, and the game plays on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    VIEWPORTS, answersOf, component, launch, levelComplete, openFirstLevel, openGame, Pointer, servePage, solve,
    until,
} from './support.mjs';

const desktop = VIEWPORTS.find((v) => v.name === 'desktop');
let server;
let browser;
before(async () => {
    server = await servePage();
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

const refusals = [
    {
        what: 'IndexedDB refused, as in a private window',
        async apply(page) {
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
        },
    },
    {
        what: 'a storage quota of one byte',
        // IndexedDB aborts the flush's transaction, and the folder sync never calls back.
        todo: 'a flush aborted by the quota is never answered, so the player is not told',
        async apply(page, url) {
            const cdp = await page.context().newCDPSession(page);
            await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: 1 });
        },
    },
];

for (const refusal of refusals) {
    test(`with ${refusal.what} the player is told and play goes on`, { todo: refusal.todo }, async () => {
        const context = await browser.newContext(desktop.options);
        try {
            const page = await context.newPage();
            await refusal.apply(page, server.url);
            await openGame(page, server.url);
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
}
