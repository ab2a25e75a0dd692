// The book of words searched on a phone: no keyboard, only touches. The words of the first
// level are found by drags, the page is opened anew, and the book's letter keys narrow it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    VIEWPORTS, answersOf, component, dialogInFront, openFirstLevel, openGame, Pointer, solve, stillAt, textOf,
    until, pageAndBrowserForFile,
} from './support.mjs';

const shared = pageAndBrowserForFile();

const bookOf = (page) => component(page, 'WordBookDialog');

test('the book of words narrows by its letter keys tapped on a phone', async () => {
    const phone = VIEWPORTS.find((v) => v.name === 'phone');
    const context = await shared.browser.newContext(phone.options);
    try {
        const page = await context.newPage();
        await openGame(page, shared.server.url);
        const pointer = new Pointer(page, true);
        const book = () => bookOf(page);
        await openFirstLevel(page, pointer);
        const answers = answersOf();
        for (const answer of answers) await solve(page, pointer, answer);
        await until('the win dialog', async () => (await dialogInFront(page)) === 'Win');

        await page.reload();
        await openGame(page, shared.server.url);
        await until('the home screen', () => textOf(page, 'RubyBalance/Amount'));
        const tap = async (name) => pointer.tap(await stillAt(page, name));
        await tap('ButtonStatistics');
        await until('the statistics', async () => (await dialogInFront(page)) === 'Statistics');
        await tap('ButtonWordBook');
        await until('the book', async () => (await dialogInFront(page)) === 'WordBook');
        assert.deepEqual((await book()).words, answers);

        await tap('BookSearch');
        await until('the letter keys', async () => (await book())?.lettersShown);
        const letter = answers[1][0];
        await tap(`BookKey_${letter}`);
        const narrowed = await until('the narrowed list', async () => {
            const shown = await book();
            return shown.query === letter && shown;
        });
        assert.deepEqual(
            narrowed.words,
            answers.filter((word) => word.startsWith(letter)),
        );
        assert.equal(await textOf(page, 'BookSearch/Text'), letter);
        await tap('ButtonEraseLetter');
        await until('the whole book again', async () => (await book()).words.length === answers.length);
    } finally {
        await context.close();
    }
});
