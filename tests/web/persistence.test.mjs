// Saved state in the browser is the player's progress: it outlives a reload, a new browser
// process on the same profile, and a tab closed right after the level was won.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    VIEWPORTS, answersOf, closeDialog, component, launchProfile, levelComplete, openFirstLevel, openGame, Pointer, removeDir,
    START, servePage, solve, soundEnabled, spell, stillAt, tempDir, textOf, unlocked, until, dialogInFront,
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

test('one tab plays: a second one says so, touches nothing, and starts on the progress once the first closes', async () => {
    const profile = tempDir('profile');
    try {
        const context = await launchProfile(profile, desktop.options);
        const first = context.pages()[0] ?? (await context.newPage());
        await openGame(first, server.url);
        const pointer = new Pointer(first, false);
        await until('the home screen', () => component(first, 'ButtonPlay'));
        await pointer.tapObject('ButtonSettings');
        await until('the settings', async () => (await dialogInFront(first)) === 'Settings');
        await pointer.tap(await stillAt(first, 'ToggleSound'));
        assert.equal(await soundEnabled(first), false);

        const second = await context.newPage();
        await second.goto(server.url + START);
        const message = await until('the second tab to say so', async () => {
            const text = await second.textContent('#message');
            return /already open in another tab/.test(text) && (await second.isVisible('#message')) && text;
        });
        const answer = JSON.parse(await second.evaluate(() => window.wordwheel.automation('{"cmd":"state"}')));
        assert.deepEqual(answer, { ok: false, error: message });
        assert.deepEqual(await second.evaluate(() => [Module.wordwheelData.mounted, window.wordwheel.ready]), [false, undefined]);

        await first.close();
        await until('the second tab to start', () => second.evaluate(() => window.wordwheel.ready === true));
        assert.equal(await soundEnabled(second), false, 'the first tab\'s sound switch');
        const cover = await second.evaluate(() => [document.getElementById('cover').className, document.getElementById('message').textContent]);
        assert.deepEqual(cover, ['gone', 'Loading…'], 'the message has gone');

        // A browser without Web Locks plays unguarded, and says so in the log.
        const unguarded = await context.newPage();
        await unguarded.addInitScript(() => delete Navigator.prototype.locks);
        const log = [];
        unguarded.on('console', (m) => log.push(m.text()));
        await openGame(unguarded, server.url);
        assert.ok(log.some((line) => /no Web Locks; another tab could play/.test(line)), log.join('\n'));
        await context.close();
    } finally {
        removeDir(profile);
    }
});
