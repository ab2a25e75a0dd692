// Progress a player carries between the browser and the desktop game: the browser's export
// is a download that the desktop binary imports, the desktop's export imports in the browser
// through its file picker (opened by a real click), and a damaged file or a cancelled picker
// changes nothing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, test } from 'node:test';

import {
    VIEWPORTS, answersOf, automation, closeDialog, component, dialogInFront, nextFrames, openFirstLevel, openGame,
    pageAndBrowserForFile, Pointer, removeDir, solve, stillAt, tempDir, textOf, until,
} from './support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const DESKTOP_GAME = path.resolve(process.env.WW_DESKTOP_GAME || path.join(here, '..', '..', 'build', 'default', 'wordwheel'));
const EXPORT_NAME = /^wordwheel-progress-\d{4}-\d{2}-\d{2}\.json$/;

const desktop = VIEWPORTS.find((v) => v.name === 'desktop');
before(() => {
    if (!existsSync(DESKTOP_GAME)) throw new Error(`${DESKTOP_GAME} is missing: make build builds it`);
});
const shared = pageAndBrowserForFile();

// The desktop game, run to its end: `input` goes to its stdin.
function runDesktop(args, input = '') {
    const run = spawnSync(DESKTOP_GAME, [...args, '--log-level', 'silent'], { input, encoding: 'utf8', timeout: 60000 });
    if (run.error) throw run.error;
    return run;
}

// What the desktop game's home screen shows on `dataDir`: the furthest level and the rubies.
function desktopHome(dataDir, extra = []) {
    const commands = [{ cmd: 'step', frames: 60 }, { cmd: 'state' }, { cmd: 'find', name: 'RubyBalance/Amount' }, { cmd: 'quit' }];
    const run = runDesktop(['--headless', '--automation', '--data-dir', dataDir, ...extra], commands.map((c) => JSON.stringify(c)).join('\n') + '\n');
    assert.equal(run.status, 0, run.stderr);
    const [, state, amount] = run.stdout.trim().split('\n').map((line) => JSON.parse(line));
    const play = state.tree.find((o) => o.components?.ButtonPlay).components.ButtonPlay;
    return { level: [play.world, play.subWorld, play.level], rubies: amount.objects[0].text };
}

async function browserHome(page) {
    const play = await until('the home screen', () => component(page, 'ButtonPlay'));
    return { level: [play.world, play.subWorld, play.level], rubies: await textOf(page, 'RubyBalance/Amount') };
}

async function openSettings(page, pointer) {
    await until('the home screen', () => component(page, 'ButtonPlay'));
    await pointer.tapObject('ButtonSettings');
    await until('the settings', async () => (await dialogInFront(page)) === 'Settings');
}

// A real click on a settings button that hands the player something: a download or a picker.
// The click waits for the button to stand still: while the settings open it moves in, and a
// tap taken from its place a frame earlier may miss it.
async function clickFor(page, pointer, event, button) {
    const at = await stillAt(page, button);
    const [answer] = await Promise.all([page.waitForEvent(event, { timeout: 20000 }), pointer.tap(at)]);
    return answer;
}

// Taps OK on the card in front and waits until it has left: while it closes it still takes
// the touches.
async function dismiss(page, pointer) {
    await pointer.tapObject('ButtonOk');
    await until('the card to close', async () => !(await automation(page, { cmd: 'find', name: 'Ok' })).objects?.some((o) => o.active));
}

async function dialogText(page, dialog) {
    await until(`the ${dialog} card`, async () => (await dialogInFront(page)) === dialog);
    return (await automation(page, { cmd: 'find', name: `${dialog}/Panel/Message` })).objects.find((o) => o.active)?.text ?? '';
}

test('progress goes from the browser to the desktop game and back', async () => {
    const dir = tempDir('carry');
    try {
        // A player wins the first level in the browser and exports.
        let context = await shared.browser.newContext({ ...desktop.options, acceptDownloads: true });
        let page = await context.newPage();
        await openGame(page, shared.server.url);
        let pointer = new Pointer(page, false);
        await openFirstLevel(page, pointer);
        for (const answer of answersOf()) await solve(page, pointer, answer);
        await until('the win dialog', async () => (await dialogInFront(page)) === 'Win');
        await page.reload();
        await openGame(page, shared.server.url);
        const played = await browserHome(page);
        assert.deepEqual(played.level, [0, 0, 1]);

        await openSettings(page, pointer);
        const download = await clickFor(page, pointer, 'download', 'ButtonExportProgress');
        assert.match(download.suggestedFilename(), EXPORT_NAME);
        assert.match(await dialogText(page, 'Ok'), new RegExp(`Downloaded as ${download.suggestedFilename()}`));
        const fromBrowser = path.join(dir, download.suggestedFilename());
        await download.saveAs(fromBrowser);
        await context.close();

        // The desktop game imports the download into a fresh data folder.
        const machine = path.join(dir, 'machine');
        const imported = runDesktop(['--data-dir', machine, '--import-progress', fromBrowser], 'y\n');
        assert.equal(imported.status, 0, imported.stderr);
        assert.match(imported.stdout, new RegExp(`${played.rubies} rubies`));
        // What the desktop writes of that progress is what the browser wrote, but for its time.
        const again = path.join(dir, 'again.json');
        assert.equal(runDesktop(['--data-dir', machine, '--export-progress', again]).status, 0);
        const [browserFile, desktopFile] = [fromBrowser, again].map((f) => JSON.parse(readFileSync(f, 'utf8')));
        for (const file of [browserFile, desktopFile]) delete file.exported, delete file.checksum;
        assert.deepEqual(browserFile, desktopFile);
        assert.deepEqual(desktopHome(machine), played);

        // Played on there (a different balance), exported by the desktop game...
        desktopHome(machine, ['--dev-ruby', '777']);
        const fromDesktop = path.join(dir, 'from-desktop.json');
        assert.equal(runDesktop(['--data-dir', machine, '--export-progress', fromDesktop]).status, 0);
        const onDesktop = desktopHome(machine);
        assert.deepEqual(onDesktop, { level: [0, 0, 1], rubies: '777' });

        // ...and picked in a fresh browser.
        context = await shared.browser.newContext(desktop.options);
        page = await context.newPage();
        await openGame(page, shared.server.url);
        pointer = new Pointer(page, false);
        assert.notDeepEqual(await browserHome(page), onDesktop);
        await openSettings(page, pointer);
        const chooser = await clickFor(page, pointer, 'filechooser', 'ButtonImportProgress');
        await chooser.setFiles(fromDesktop);
        assert.match(await dialogText(page, 'YesNo'), /holds 1 level solved, 777 rubies/);
        await pointer.tapObject('ButtonYes');
        await until('the imported progress', async () => (await textOf(page, 'RubyBalance/Amount')) === '777');
        assert.deepEqual(await browserHome(page), onDesktop);
        await page.reload();
        await openGame(page, shared.server.url);
        assert.deepEqual(await browserHome(page), onDesktop, 'after a reload');
        await context.close();
    } finally {
        removeDir(dir);
    }
});

for (const viewport of VIEWPORTS) {
    test(`a damaged file or a cancelled picker changes nothing in the browser (${viewport.name})`, async () => {
        const dir = tempDir('carry');
        const context = await shared.browser.newContext({ ...viewport.options, acceptDownloads: true });
        try {
            const page = await context.newPage();
            // Browsers other than Chromium open a picker only inside the player's event: note the
            // event each picker was opened in.
            await page.addInitScript(() => {
                window.pickerOpenedIn = [];
                const click = HTMLInputElement.prototype.click;
                HTMLInputElement.prototype.click = function () {
                    if (this.type === 'file') window.pickerOpenedIn.push(window.event?.type ?? 'no event');
                    return click.call(this);
                };
            });
            await openGame(page, shared.server.url);
            const pointer = new Pointer(page, viewport.touch);
            await openSettings(page, pointer);
            const download = await clickFor(page, pointer, 'download', 'ButtonExportProgress');
            const good = path.join(dir, 'good.json');
            await download.saveAs(good);
            await dismiss(page, pointer);

            const damaged = path.join(dir, 'damaged.json');
            const document = JSON.parse(readFileSync(good, 'utf8'));
            document.entries.coins = { type: 'string', value: 'more rubies' };
            writeFileSync(damaged, JSON.stringify(document));
            const before = (await automation(page, { cmd: 'prefs' })).prefs;

            const cases = [
                { what: 'a cancelled picker', files: [], message: null },
                { what: 'a wrong checksum', files: [damaged], message: /checksum does not match[^]*Nothing was changed/ },
            ];
            for (const c of cases) {
                const chooser = await clickFor(page, pointer, 'filechooser', 'ButtonImportProgress');
                await chooser.setFiles(c.files);
                if (c.message) {
                    assert.match(await dialogText(page, 'Ok'), c.message, c.what);
                    await dismiss(page, pointer);
                }
                await nextFrames(page);
                await until(`the settings after ${c.what}`, async () => (await dialogInFront(page)) === 'Settings');
                assert.deepEqual((await automation(page, { cmd: 'prefs' })).prefs, before, c.what);
            }
            const release = viewport.touch ? 'touchend' : 'mouseup';
            assert.deepEqual(await page.evaluate(() => window.pickerOpenedIn), [release, release]);
            await closeDialog(page, 'Settings');
        } finally {
            await context.close();
            removeDir(dir);
        }
    });
}
