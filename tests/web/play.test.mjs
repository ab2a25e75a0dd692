// The first level played in the browser as a player plays it: real touches on a phone-sized
// page, the mouse on a desktop-sized one, over the letters where the game draws them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    VIEWPORTS, answersOf, launch, levelComplete, openGame, openFirstLevel, Pointer, servePage, solve,
    solvedLines, spell, textOf, until, dialogInFront,
} from './support.mjs';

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

for (const viewport of VIEWPORTS) {
    test(`the first level is won by ${viewport.touch ? 'touch' : 'mouse'} drags at the ${viewport.name} size`, async () => {
        const context = await browser.newContext(viewport.options);
        try {
            const page = await context.newPage();
            await openGame(page, server.url);
            const pointer = new Pointer(page, viewport.touch);
            const rubiesBefore = Number(await textOf(page, 'RubyBalance/Amount'));
            await openFirstLevel(page, pointer);

            // The game fills the page, whatever its shape.
            const fills = await page.evaluate(() => {
                const r = document.getElementById('canvas').getBoundingClientRect();
                return [r.width === innerWidth, r.height === innerHeight, scrollY === 0];
            });
            assert.deepEqual(fills, [true, true, true]);

            const [first, ...rest] = answersOf();
            // A drag that spells no answer leaves the board as it was.
            await spell(page, pointer, first.slice(0, 2));
            assert.deepEqual(await solvedLines(page), []);
            await solve(page, pointer, first);
            for (const answer of rest) await solve(page, pointer, answer);

            await until('the level to be won', () => levelComplete(page));
            await until('the win dialog', async () => (await dialogInFront(page)) === 'Win');
            assert.ok(Number(await textOf(page, 'RubyBalance/Amount')) > rubiesBefore, 'winning pays rubies');
            const scroll = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]);
            assert.deepEqual(scroll, [0, 0, 1], 'the drags never scrolled or zoomed the page');
        } finally {
            await context.close();
        }
    });
}
