// The first level played in the browser as a player plays it: real touches on a phone-sized
// page, the mouse on a desktop-sized one, over the letters where the game draws them.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    VIEWPORTS, answersOf, automation, levelComplete, openGame, openFirstLevel, Pointer, solve, solvedLines, spell,
    textOf, until, dialogInFront, pageAndBrowserForFile,
} from './support.mjs';

const shared = pageAndBrowserForFile();

for (const viewport of VIEWPORTS) {
    test(`the first level is won by ${viewport.touch ? 'touch' : 'mouse'} drags at the ${viewport.name} size`, async () => {
        const context = await shared.browser.newContext(viewport.options);
        try {
            const page = await context.newPage();
            await openGame(page, shared.server.url);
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

// The canvas's pixels and page size, and the orientations the game placed its objects for.
async function screenOf(page) {
    const canvas = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        const r = c.getBoundingClientRect();
        return [c.width, c.height, r.width, r.height];
    });
    const state = await automation(page, { cmd: 'state' });
    const layouts = (state.tree || []).map((o) => o.components?.OrientationLayout).filter(Boolean);
    return { canvas, placed: [...new Set(layouts.map((l) => (l.landscape ? 'landscape' : 'portrait')))] };
}

test('a phone turned to landscape and back shows the game sharp and whole in each, and its sound starts at the first touch', async () => {
    const phone = VIEWPORTS.find((v) => v.name === 'phone');
    const context = await shared.browser.newContext(phone.options);
    try {
        const page = await context.newPage();
        // As a phone's browser does, sound is held until the player first touches the page.
        await page.addInitScript(() => {
            const Held = window.AudioContext;
            window.AudioContext = class extends Held {
                constructor(...args) {
                    super(...args);
                    this.suspend();
                }
            };
        });
        await openGame(page, shared.server.url);
        const sound = () => page.evaluate(() => Module.SDL2?.audioContext?.state);
        assert.equal(await until('the sound', sound), 'suspended');

        const dpr = phone.options.deviceScaleFactor;
        for (const { width, height } of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
            await page.setViewportSize({ width, height });
            // The canvas takes the new size a frame or two after the page does.
            const want = { canvas: [width * dpr, height * dpr, width, height], placed: [width > height ? 'landscape' : 'portrait'] };
            let seen;
            await until(`the game at ${width}x${height}`, async () => {
                seen = await screenOf(page);
                return JSON.stringify(seen) === JSON.stringify(want);
            }, { timeout: 10000 }).catch(() => assert.deepEqual(seen, want));
        }

        await new Pointer(page, true).tap({ x: 10, y: 420 });
        await until('the sound to start', async () => (await sound()) === 'running');
    } finally {
        await context.close();
    }
});
