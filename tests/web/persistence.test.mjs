// Saved state in the browser is the player's progress: it outlives a reload, a new browser
// process on the same profile, and a tab closed right after the level was won.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    VIEWPORTS, answersOf, closeDialog, component, launchProfile, levelComplete, openFirstLevel, openGame, Pointer, removeDir,
    servePage, solve, soundEnabled, spell, stillAt, tempDir, textOf, unlocked, until, dialogInFront,
} from './support.mjs';

// What the README promises: an action survives the tab closing this long after it.
const LOSS_WINDOW_MS = 100;

const desktop = VIEWPORTS.find((v) => v.name === 'desktop');
let server;
before(async () => {
    server = await servePage();
});
after(async () => {
    await server?.close();
});

test('progress, rubies and settings outlive a reload and a new browser process', async () => {
    const profile = tempDir('profile');
    try {
        let context = await launchProfile(profile, desktop.options);
        let page = context.pages()[0] ?? (await context.newPage());
        await openGame(page, server.url);
        const pointer = new Pointer(page, false);

        await until('the home screen', () => textOf(page, 'RubyBalance/Amount'));
        await pointer.tapObject('ButtonSettings');
        await until('the settings', async () => (await dialogInFront(page)) === 'Settings');
        await pointer.tap(await stillAt(page, 'ToggleSound'));
        assert.equal(await soundEnabled(page), false);
        await closeDialog(page, 'Settings');

        await openFirstLevel(page, pointer);
        for (const answer of answersOf()) await solve(page, pointer, answer);
        await until('the win dialog', async () => (await dialogInFront(page)) === 'Win');
        const rubies = await textOf(page, 'RubyBalance/Amount');

        const restarts = [
            ['a reload', async () => page.reload()],
            [
                'a new browser process',
                async () => {
                    await context.close();
                    context = await launchProfile(profile, desktop.options);
                    page = context.pages()[0] ?? (await context.newPage());
                },
            ],
        ];
        for (const [what, restart] of restarts) {
            await restart();
            await openGame(page, server.url);
            assert.equal(await textOf(page, 'RubyBalance/Amount'), rubies, `rubies after ${what}`);
            assert.equal(await soundEnabled(page), false, `the sound switch after ${what}`);
            assert.deepEqual(await unlocked(page), [0, 0, 1], `progress after ${what}`);
        }
        await context.close();
    } finally {
        removeDir(profile);
    }
});

test(`a tab closed ${LOSS_WINDOW_MS} ms after the last answer keeps the win`, async () => {
    const profile = tempDir('profile');
    try {
        const context = await launchProfile(profile, desktop.options);
        let page = await context.newPage();
        await openGame(page, server.url);
        const pointer = new Pointer(page, false);
        await openFirstLevel(page, pointer);
        const [last, ...others] = answersOf().reverse();
        for (const answer of others) await solve(page, pointer, answer);

        await spell(page, pointer, last);
        await until('the level to be won', () => levelComplete(page), { interval: 0 });
        await new Promise((resolve) => setTimeout(resolve, LOSS_WINDOW_MS));
        await page.close();

        page = await context.newPage();
        await openGame(page, server.url);
        assert.deepEqual(await unlocked(page), [0, 0, 1]);
        await context.close();
    } finally {
        removeDir(profile);
    }
});
