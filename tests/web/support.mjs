// What the browser tests share: the page served from the loopback address by the test itself,
// Debian's Chromium driven headless through playwright-core (no browser download), the
// page's automation call, and a player's real pointer drags over the wheel's letters.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { startServer } from '../../web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const WEB_DIR = path.resolve(process.env.WW_WEB_DIR || path.join(here, '..', '..', 'build', 'web'));

export const VIEWPORTS = [
    {
        name: 'phone',
        touch: true,
        options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    },
    { name: 'desktop', touch: false, options: { viewport: { width: 1280, height: 720 } } },
];

// A fixed random source so that runs repeat. The page's clock is fixed only together with
// ?automation=1 (a clock set by hand could pay gifts), so plain play runs on the real one.
export const START = '?seed=7';

function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    } catch {
        throw new Error('chromium is not on PATH: scripts/install-deps installs it');
    }
}

export function browserOptions(extra = {}) {
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    // Chromium's sandbox needs user namespaces, which root in a container does not get.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return { executablePath: chromiumPath(), headless: true, args, ...extra };
}

export const launch = (extra) => chromium.launch(browserOptions(extra));
export const launchProfile = (dir, extra) => chromium.launchPersistentContext(dir, browserOptions(extra));

export function tempDir(prefix) {
    return mkdtempSync(path.join(os.tmpdir(), `wordwheel-${prefix}-`));
}

export function removeDir(dir) {
    rmSync(dir, { recursive: true, force: true });
}

// A copy of the built page that a test may change, served like the real one.
export function copyOfPage() {
    const dir = tempDir('page');
    cpSync(WEB_DIR, dir, { recursive: true });
    return dir;
}

export async function servePage(root = WEB_DIR, options = {}) {
    if (!existsSync(path.join(root, 'index.html')))
        throw new Error(`${root}/index.html is missing: make web builds it`);
    return startServer(root, options);
}

// The page served and one browser shared by a whole test file: started before its tests,
// closed after them.
export function pageAndBrowserForFile() {
    const shared = { server: undefined, browser: undefined };
    before(async () => {
        shared.server = await servePage();
        shared.browser = await launch();
    });
    after(async () => {
        await shared.browser?.close();
        await shared.server?.close();
    });
    return shared;
}

// Bounded polling: a page that never gets there fails with what it last saw.
export async function until(what, probe, { timeout = 60000, interval = 50 } = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
        last = await probe();
        if (last) return last;
        if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, interval));
    }
}

// Opens the game and waits until it has said it is ready.
export async function openGame(page, url, query = START) {
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(url + query);
    await until('the game to start', () =>
        page.evaluate(() => window.wordwheel?.ready === true).then((ready) => {
            if (problems.length) throw new Error(`the page failed: ${problems.join('; ')}`);
            return ready;
        }),
    );
}

// One command of the automation protocol, answered by the game in the page.
export async function automation(page, command) {
    const line = await page.evaluate((text) => window.wordwheel.automation(text), JSON.stringify(command));
    return JSON.parse(line);
}

export async function component(page, type) {
    const state = await automation(page, { cmd: 'state' });
    for (const object of state.tree || []) if (object.components?.[type]) return object.components[type];
    return null;
}

// Lets the game draw two frames: whatever the last input did has been seen by then.
export function nextFrames(page) {
    return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// Window pixels of the game (automation rectangles) to page coordinates.
async function toPage(page, [x, y]) {
    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { left: r.left, top: r.top };
    });
    return { x: box.left + x, y: box.top + y };
}

export async function centreOf(page, name, index = 0) {
    const found = await automation(page, { cmd: 'find', name });
    const object = found.objects?.filter((o) => o.active)[index];
    if (!object) throw new Error(`${name} is not on screen: ${JSON.stringify(found)}`);
    const [x, y, w, h] = object.rect;
    return toPage(page, [x + w / 2, y + h / 2]);
}

// Waits until the object stands still (a dialog that opens moves its controls in): a tap
// before then may miss it.
export async function stillAt(page, name) {
    return until(`${name} to stand still`, async () => {
        const at = await centreOf(page, name);
        await nextFrames(page);
        const then = await centreOf(page, name);
        return at.x === then.x && at.y === then.y && then;
    });
}

// A real press, moves and release through the page's input: a touch (Chromium's touch
// events, as a phone sends them) or the mouse. Each leg is walked in small steps with frames
// in between, as a finger moves.
export class Pointer {
    constructor(page, touch) {
        this.page = page;
        this.touch = touch;
    }

    async #send(type, point) {
        if (this.touch) {
            this.cdp ??= await this.page.context().newCDPSession(this.page);
            await this.cdp.send('Input.dispatchTouchEvent', {
                type,
                touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }],
            });
        } else if (type === 'touchStart') {
            await this.page.mouse.move(point.x, point.y);
            await this.page.mouse.down();
        } else if (type === 'touchMove') {
            await this.page.mouse.move(point.x, point.y);
        } else {
            await this.page.mouse.up();
        }
    }

    async drag(points, steps = 6) {
        await this.#send('touchStart', points[0]);
        await nextFrames(this.page);
        for (let i = 1; i < points.length; ++i) {
            const [a, b] = [points[i - 1], points[i]];
            for (let s = 1; s <= steps; ++s) {
                await this.#send('touchMove', { x: a.x + ((b.x - a.x) * s) / steps, y: a.y + ((b.y - a.y) * s) / steps });
                await nextFrames(this.page);
            }
        }
        await this.#send('touchEnd', points[points.length - 1]);
        await nextFrames(this.page);
    }

    tap(point) {
        return this.drag([point]);
    }

    async tapObject(name, index = 0) {
        await this.tap(await centreOf(this.page, name, index));
    }
}

// The wheel's letters on screen, each with its page position.
export async function wheelLetters(page) {
    const found = await automation(page, { cmd: 'find', name: 'CenterPoint/Letter' });
    const letters = [];
    for (const o of found.objects || []) {
        if (!o.active || typeof o.text !== 'string' || o.text.length !== 1) continue;
        const [x, y, w, h] = o.rect;
        letters.push({ letter: o.text, at: await toPage(page, [x + w / 2, y + h / 2]) });
    }
    return letters;
}

// Drags across the letters of `word`, each wheel letter used once.
export async function spell(page, pointer, word) {
    const letters = await wheelLetters(page);
    const used = new Set();
    const points = [...word.toUpperCase()].map((c) => {
        const i = letters.findIndex((l, j) => l.letter === c && !used.has(j));
        if (i < 0) throw new Error(`no free ${c} on the wheel ${JSON.stringify(letters)}`);
        used.add(i);
        return letters[i].at;
    });
    await pointer.drag(points);
}

// The answers of a level of the shipped catalogue, upper case as the board shows them.
export function answersOf(level = 'World_0/SubWorld_0/Level_0') {
    const catalogue = JSON.parse(readFileSync(path.join(here, '..', '..', 'assets', 'levels.json'), 'utf8'));
    return catalogue[level].answers.split('|').filter(Boolean).map((a) => a.toUpperCase());
}

export async function dialogInFront(page) {
    return (await component(page, 'DialogController'))?.current ?? '';
}

export async function solvedLines(page) {
    const state = await automation(page, { cmd: 'state' });
    return (state.tree || [])
        .map((o) => o.components?.LineWordScript)
        .filter((line) => line?.isShown)
        .map((line) => line.answer);
}

export async function textOf(page, name) {
    const found = await automation(page, { cmd: 'find', name });
    return found.objects?.find((o) => o.active)?.text;
}

// Closes the dialog in front with the back key (the browser's Escape) and waits until it
// has left the screen: while it plays its closing animation it still takes the touches.
export async function closeDialog(page, name) {
    await page.keyboard.press('Escape');
    await until(`${name} to close`, async () => {
        const found = await automation(page, { cmd: 'find', name });
        return (await dialogInFront(page)) !== name && !found.objects?.some((o) => o.active);
    });
}

// From the home screen to the first level's board, as a player: PLAY, then the back key
// (the browser's Escape) closes the how-to-play card that the first level opens with.
export async function openFirstLevel(page, pointer) {
    await until('the home screen', async () => (await automation(page, { cmd: 'find', name: 'ButtonPlay' })).objects?.some((o) => o.active));
    await pointer.tapObject('ButtonPlay');
    await until('the first level', async () => (await automation(page, { cmd: 'state' })).scene === 3);
    await until('the how-to-play card', async () => (await dialogInFront(page)) === 'HowtoPlay');
    await closeDialog(page, 'HowtoPlay');
}

// Spells one answer and waits until the board shows it.
export async function solve(page, pointer, answer) {
    await spell(page, pointer, answer);
    await until(`${answer} on the board`, async () => (await solvedLines(page)).includes(answer));
}

export async function levelComplete(page) {
    return (await component(page, 'MainControllerScript'))?.isGameComplete === true;
}

export async function soundEnabled(page) {
    return (await until('the sound player', () => component(page, 'Sound')))?.isEnabled;
}

// The furthest level unlocked, as the home screen's PLAY read it from the saved state.
export async function unlocked(page) {
    const play = await until('the home screen', () => component(page, 'ButtonPlay'));
    return [play.world, play.subWorld, play.level];
}
