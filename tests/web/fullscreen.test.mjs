// Full screen in the page: one tap on the settings' switch fills the screen on a phone, the
// next leaves it, and the switch follows the page when the browser leaves full screen by
// itself; F11 does the same with a keyboard. A browser that refuses says why in the log, and a
// browser that cannot show a page in full screen (an iPhone's) gets no switch.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';

import {
    VIEWPORTS, automation, component, dialogInFront, nextFrames, openGame, Pointer, stillAt, until,
    pageAndBrowserForFile,
} from './support.mjs';

const shared = pageAndBrowserForFile();

const pageFull = (page) => page.evaluate(() => document.fullscreenElement !== null);

// What the switch shows (its knob right of the track's centre: on) and what the dialog reads.
async function switchState(page) {
    const find = async (name) => (await automation(page, { cmd: 'find', name })).objects?.find((o) => o.active);
    const [track, knob] = [await find('ToggleFullScreen'), await find('ToggleFullScreen/Knob')];
    const centre = (o) => o.rect[0] + o.rect[2] / 2;
    return { shown: centre(knob) > centre(track), read: (await component(page, 'SettingsDialog'))?.ToggleFullScreen };
}

async function untilSwitch(page, on) {
    await until(`the switch to show ${on ? 'on' : 'off'}`, async () => {
        const state = await switchState(page);
        return state.shown === on && state.read === on;
    }, { timeout: 10000 });
}

async function openSettings(page, pointer) {
    await until('the home screen', async () => (await automation(page, { cmd: 'find', name: 'ButtonSettings' })).objects?.some((o) => o.active));
    await pointer.tapObject('ButtonSettings');
    await until('the settings', async () => (await dialogInFront(page)) === 'Settings');
}

async function phonePage(init) {
    const context = await shared.browser.newContext(VIEWPORTS.find((v) => v.name === 'phone').options);
    const page = await context.newPage();
    const log = [];
    page.on('console', (message) => log.push(message.text()));
    if (init) await page.addInitScript(init);
    await openGame(page, shared.server.url);
    return { context, page, log };
}

test('one tap on the switch fills the screen, the next leaves it, and the browser leaving it shows off', async () => {
    const { context, page, log } = await phonePage();
    try {
        const pointer = new Pointer(page, true);
        await openSettings(page, pointer);
        assert.deepEqual(await switchState(page), { shown: false, read: false });
        const tap = async () => pointer.tap(await stillAt(page, 'ToggleFullScreen'));

        await tap();
        await until('full screen', () => pageFull(page), { timeout: 10000 });
        await untilSwitch(page, true);
        if (process.env.WW_WEB_SCREENSHOTS)
            await page.screenshot({ path: path.join(process.env.WW_WEB_SCREENSHOTS, 'fullscreen-phone.png') });
        await tap();
        await until('the page again', async () => !(await pageFull(page)), { timeout: 10000 });
        await untilSwitch(page, false);

        // The browser's own way out (its Escape, a phone's back gesture) reaches the switch
        // with no input to the game.
        await tap();
        await untilSwitch(page, true);
        await page.evaluate(() => document.exitFullscreen());
        await untilSwitch(page, false);
        assert.equal(await dialogInFront(page), 'Settings');
        assert.deepEqual(log.filter((line) => /full screen/i.test(line)), []);
    } finally {
        await context.close();
    }
});

test('a request the browser refuses is said in the log and the switch stays off', async () => {
    // As a page framed without leave to go full screen: the browser says no to every request.
    // (An automation call cannot stand for a request made without a gesture: the test's own
    // calls into the page count as one.)
    const { context, page, log } = await phonePage(() => {
        Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('Permissions check failed'));
    });
    try {
        const pointer = new Pointer(page, true);
        await openSettings(page, pointer);
        await pointer.tap(await stillAt(page, 'ToggleFullScreen'));
        await until('the refusal in the log', () => log.some((line) => /refused full screen \(TypeError: Permissions check failed\)/.test(line)), { timeout: 10000 });
        await nextFrames(page);
        assert.equal(await pageFull(page), false);
        assert.deepEqual(await switchState(page), { shown: false, read: false });
    } finally {
        await context.close();
    }
});

test('a browser that cannot show a page in full screen gets no switch, and the rows close up', async () => {
    const { context, page } = await phonePage(() => {
        for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled'])
            Object.defineProperty(Document.prototype, name, { get: () => false });
    });
    try {
        await openSettings(page, new Pointer(page, true));
        const found = await automation(page, { cmd: 'find', name: 'ToggleFullScreen' });
        assert.deepEqual(found.objects, []);
        assert.equal((await component(page, 'SettingsDialog')).ToggleFullScreen, undefined);
        const top = async (name) => (await automation(page, { cmd: 'find', name })).objects[0].rect[1];
        const step = (await top('ToggleHouseAds')) - (await top('ToggleReadAloud'));
        assert.ok((await top('ProgressHeading')) - (await top('ToggleHouseAds')) < 1.5 * step, 'no gap where the switch would be');
    } finally {
        await context.close();
    }
});

test('F11 asks the browser for full screen and a second F11 leaves it', async () => {
    const desktop = VIEWPORTS.find((v) => v.name === 'desktop');
    const context = await shared.browser.newContext(desktop.options);
    try {
        const page = await context.newPage();
        await openGame(page, shared.server.url);
        for (const full of [true, false]) {
            await page.keyboard.press('F11');
            await until(full ? 'full screen' : 'the window again', async () => (await pageFull(page)) === full, { timeout: 10000 });
        }
    } finally {
        await context.close();
    }
});
