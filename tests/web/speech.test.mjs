// Reading aloud in the page: what the game says reaches the browser's speech synthesis, in
// its order and in English, the sentences a browser refuses before the player's first
// gesture included; with reading aloud off nothing is said until the settings turn it on.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    START, VIEWPORTS, answersOf, automation, closeDialog, dialogInFront, openFirstLevel, openGame, Pointer, solve,
    stillAt, until, pageAndBrowserForFile,
} from './support.mjs';

const shared = pageAndBrowserForFile();

// The browser's speech synthesis as Chromium behaves, without a voice: it refuses to speak
// before the page's first touch, click or key, then says each utterance and tells its end.
function stubSpeech() {
    const heard = (window.speechHeard = []);
    const refused = (window.speechRefused = []);
    let allowed = false;
    for (const type of ['keydown', 'mousedown', 'pointerup', 'touchend'])
        window.addEventListener(type, () => {
            allowed = true;
        }, true);
    speechSynthesis.speak = (utterance) => {
        if (!allowed) {
            refused.push(utterance.text);
            utterance.onerror?.(new SpeechSynthesisErrorEvent('error', { utterance, error: 'not-allowed' }));
            return;
        }
        heard.push({ text: utterance.text, lang: utterance.lang });
        setTimeout(() => utterance.onend?.(new SpeechSynthesisEvent('end', { utterance })), 20);
    };
    speechSynthesis.cancel = () => {};
}

async function speechPage(query) {
    const context = await shared.browser.newContext(VIEWPORTS.find((v) => v.name === 'phone').options);
    const page = await context.newPage();
    await page.addInitScript(stubSpeech);
    await openGame(page, shared.server.url, query);
    // The game keeps what it says from its first `speech` call on.
    assert.deepEqual((await automation(page, { cmd: 'speech' })).speech, []);
    return { context, page, pointer: new Pointer(page, true) };
}

const heard = (page) => page.evaluate(() => window.speechHeard);

test('with reading aloud on, the page says what the game says: the home screen at the first touch, a dialog, a found word', async () => {
    const { context, page, pointer } = await speechPage(`${START}&speech=1`);
    try {
        const said = [];
        const gameSaid = async () => said.push(...(await automation(page, { cmd: 'speech' })).speech);
        // The home screen speaks as it opens, before the player has touched the page.
        const title = 'wordwheel. Spell the words hidden in the wheel';
        await until('the home screen said', () => page.evaluate((t) => window.speechRefused.includes(t), title));
        assert.deepEqual(await heard(page), []);

        // A touch on the background: the page says what it could not say before.
        await pointer.tap({ x: 20, y: 420 });
        await until('the home screen heard', async () => (await heard(page)).length > 0);
        assert.deepEqual(await heard(page), [{ text: title, lang: 'en' }]);

        await openFirstLevel(page, pointer);
        const [first] = answersOf();
        await solve(page, pointer, first);
        await until('the answer said', async () => {
            await gameSaid();
            return said.some((s) => s.startsWith(`${first}, line `));
        });
        assert.ok(said.some((s) => s.startsWith('How to play')), said.join(' | '));
        assert.ok(said.some((s) => s.startsWith('Level 1. ')), said.join(' | '));
        // The title may have come before the game's first `speech` call or after it.
        const expected = said[0] === title ? said : [title, ...said];
        await until('all of it heard', async () => (await heard(page)).length >= expected.length);
        assert.deepEqual((await heard(page)).map((h) => h.text), expected, 'what the game says, in its order');
        assert.ok((await heard(page)).every((h) => h.lang === 'en'));
    } finally {
        await context.close();
    }
});

test('with reading aloud off nothing is said, until the settings turn it on', async () => {
    const { context, page, pointer } = await speechPage(START);
    try {
        await openFirstLevel(page, pointer);
        await solve(page, pointer, answersOf()[0]);
        await page.keyboard.press('Escape');
        await until('the pause menu', async () => (await dialogInFront(page)) === 'Pause');
        await pointer.tap(await stillAt(page, 'ButtonSettings'));
        await until('the settings', async () => (await dialogInFront(page)) === 'Settings');
        assert.deepEqual(await heard(page), []);
        assert.deepEqual((await automation(page, { cmd: 'speech' })).speech, []);

        await pointer.tap(await stillAt(page, 'ToggleReadAloud'));
        await until('the switch said', async () => (await heard(page)).length > 0);
        assert.deepEqual(await heard(page), [{ text: 'Read aloud, on', lang: 'en' }]);
        await closeDialog(page, 'Settings');
    } finally {
        await context.close();
    }
});
