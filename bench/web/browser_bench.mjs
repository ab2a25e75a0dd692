// The browser build's figures for `make bench`, measured in Debian's headless Chromium on
// the page served from the loopback address: what a player downloads, how long the game
// takes to its first frame beside a minimal SDL2 page built with the same libraries, what a
// still screen costs, what a drag frame costs, and how soon after a won level the tab may
// close (or the browser die) without losing the win. Rows go to $WW_BENCH_REPORT.
//
//   node bench/web/browser_bench.mjs          (after make web)
import { spawn } from 'node:child_process';
import { appendFileSync, existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { pageFiles } from '../../web/package-page.mjs';
import { startServer } from '../../web/serve.mjs';
import {
    VIEWPORTS, WEB_DIR, answersOf, automation, browserOptions, launch, launchProfile, openGame, removeDir, servePage,
    tempDir, until,
} from '../../tests/web/support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const MINIMAL_DIR = path.resolve(process.env.WW_WEB_BENCH_DIR || path.join(here, '..', '..', 'build', 'web-bench'));
const desktop = VIEWPORTS.find((v) => v.name === 'desktop');

function report(figure, measured, goal, ratio, verdict) {
    console.log(`${figure}: ${measured} (goal ${goal}${ratio ? `, ${ratio}` : ''}) ${verdict}`);
    if (process.env.WW_BENCH_REPORT)
        appendFileSync(process.env.WW_BENCH_REPORT, [figure, measured, goal, ratio, verdict].join('\t') + '\n');
}
const verdict = (ok) => (ok ? 'pass' : 'FAIL');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function transferSize() {
    const files = [...pageFiles(WEB_DIR), 'sw.js'];
    let bytes = 0;
    for (const f of files) bytes += gzipSync(readFileSync(path.join(WEB_DIR, f)), { level: 9 }).length;
    const mb = bytes / (1024 * 1024);
    report('browser page transfer (gzip)', `${mb.toFixed(2)} MB`, '<= 4 MB', '', verdict(mb <= 4));
}

// Milliseconds from the start of the navigation to the page's first drawn frame, which the
// game and the minimal page both announce through window.wordwheel.onReady.
async function startUp(browser, root, file) {
    const server = await startServer(root);
    const times = [];
    try {
        for (let run = 0; run < 5; ++run) {
            const context = await browser.newContext(desktop.options);
            const page = await context.newPage();
            await page.addInitScript(() => {
                window.wordwheel = {
                    // The frame after the call has been drawn when this animation frame starts.
                    onReady() {
                        requestAnimationFrame(() => (window.readyAt = performance.now()));
                    },
                };
            });
            await page.goto(server.url + file);
            times.push(await until('the first frame', () => page.evaluate(() => window.readyAt), { timeout: 120000 }));
            await context.close();
        }
    } finally {
        await server.close();
    }
    return median(times);
}

async function startUpBesideMinimal(browser) {
    const game = await startUp(browser, WEB_DIR, '');
    if (!existsSync(path.join(MINIMAL_DIR, 'minimal.html'))) {
        report('browser start-up to first frame', `${game.toFixed(0)} ms`, '<= 1.5x minimal page', 'no minimal page', '-');
        return;
    }
    const minimal = await startUp(browser, MINIMAL_DIR, 'minimal.html');
    const ratio = game / minimal;
    report('browser start-up to first frame', `${game.toFixed(0)} ms (minimal ${minimal.toFixed(0)} ms)`,
        '<= 1.5x minimal page', `${ratio.toFixed(2)}x`, verdict(ratio <= 1.5));
}

// Frames the game runs, and the main thread's busy time, over two seconds of a still home
// screen once the start-up's motion has settled.
async function stillScreen(browser, server) {
    const context = await browser.newContext(desktop.options);
    try {
        const page = await context.newPage();
        await openGame(page, server.url);
        await page.waitForTimeout(3000);
        const cdp = await context.newCDPSession(page);
        await cdp.send('Performance.enable');
        const busy = async () =>
            (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
        const frame0 = (await automation(page, { cmd: 'find', name: 'ButtonPlay' })).frame;
        const busy0 = await busy();
        await page.waitForTimeout(2000);
        const frames = (await automation(page, { cmd: 'find', name: 'ButtonPlay' })).frame - frame0;
        const cpu = ((await busy()) - busy0) / 2;
        report('browser still home screen: frames run', `${(frames / 2).toFixed(1)}/s`, 'none', '', verdict(frames === 0));
        report('browser still home screen: main thread busy', `${(cpu * 100).toFixed(1)} %`, '-', '', '-');
    } finally {
        await context.close();
    }
}

// One drag across the first level's wheel with fixed frames (?automation=1): the wall time
// of the frames it runs, as the automation call runs them.
async function dragFrame(browser, server) {
    const context = await browser.newContext(desktop.options);
    try {
        const page = await context.newPage();
        await openGame(page, server.url, '?seed=7&clock=1767225600&automation=1');
        await automation(page, { cmd: 'scene', index: 3 });
        await automation(page, { cmd: 'step', frames: 40 });
        await automation(page, { cmd: 'key', key: 'back' });
        await automation(page, { cmd: 'step', frames: 20 });
        const letters = (await automation(page, { cmd: 'find', name: 'CenterPoint/Letter' })).objects
            .filter((o) => o.active)
            .map(({ rect: [x, y, w, h] }) => [x + w / 2, y + h / 2]);
        const costs = [];
        for (let run = 0; run < 5; ++run) {
            const points = [...letters, letters[0], ...letters];
            const ms = await page.evaluate((command) => {
                const before = JSON.parse(window.wordwheel.automation('{"cmd":"find","name":"Wheel"}')).frame;
                const start = performance.now();
                const answer = JSON.parse(window.wordwheel.automation(command));
                return (performance.now() - start) / (answer.frame - before);
            }, JSON.stringify({ cmd: 'drag', points, frames_per_point: 4 }));
            costs.push(ms);
        }
        const ms = median(costs);
        report('browser drag frame', `${ms.toFixed(2)} ms`, '<= 16.7 ms', '', verdict(ms <= 16.7));
    } finally {
        await context.close();
    }
}

// A browser of our own on a profile, so that it can be killed outright.
async function startOwnBrowser(profile) {
    const options = browserOptions();
    const child = spawn(options.executablePath, [
        '--headless', ...options.args, `--user-data-dir=${profile}`, '--remote-debugging-port=0', 'about:blank',
    ], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
    const endpoint = await new Promise((resolve, reject) => {
        let text = '';
        child.stderr.on('data', (chunk) => {
            text += chunk;
            const m = /DevTools listening on (ws:\S+)/.exec(text);
            if (m) resolve(m[1]);
        });
        child.once('exit', () => reject(new Error(`chromium ended: ${text}`)));
    });
    const browser = await chromium.connectOverCDP(endpoint);
    const kill = () => {
        try {
            process.kill(-child.pid, 'SIGKILL');
        } catch {}
    };
    return { browser, context: browser.contexts()[0], kill, exited: new Promise((r) => child.once('exit', r)) };
}

// Does the win of the first level survive the tab closing (or the browser being killed)
// `delay` ms after the frame that won it?
async function winKept(server, delay, ending) {
    const profile = tempDir('loss');
    try {
        let own = null;
        let context;
        if (ending === 'kill') {
            own = await startOwnBrowser(profile);
            context = own.context;
        } else {
            context = await launchProfile(profile, desktop.options);
        }
        const page = await context.newPage();
        await openGame(page, server.url, '?seed=7&clock=1767225600&automation=1');
        await automation(page, { cmd: 'scene', index: 3 });
        await automation(page, { cmd: 'step', frames: 40 });
        await automation(page, { cmd: 'key', key: 'back' });
        await automation(page, { cmd: 'step', frames: 20 });
        const letters = (await automation(page, { cmd: 'find', name: 'CenterPoint/Letter' })).objects.filter((o) => o.active);
        const drag = (word) => {
            const used = new Set();
            const points = [...word].map((c) => {
                const i = letters.findIndex((l, j) => l.text === c && !used.has(j));
                used.add(i);
                const [x, y, w, h] = letters[i].rect;
                return [x + w / 2, y + h / 2];
            });
            return { cmd: 'drag', points, frames_per_point: 4 };
        };
        const answers = answersOf();
        for (const a of answers.slice(0, -1)) await automation(page, drag(a));
        await automation(page, { cmd: 'step', frames: 60 });
        // The winning drag's last frame commits the win; the clock starts when it returns.
        await page.evaluate(
            ([command, ms]) => {
                window.wordwheel.automation(command);
                return new Promise((r) => setTimeout(r, ms));
            },
            [JSON.stringify(drag(answers.at(-1))), delay],
        );
        if (own) {
            own.kill();
            await own.exited;
        } else {
            await page.close();
            await context.close();
        }
        const again = await launchProfile(profile, desktop.options);
        try {
            const next = await again.newPage();
            await openGame(next, server.url, '?seed=7&clock=1767225600&automation=1');
            // PLAY reads the furthest unlocked level from the saved state.
            const tree = (await automation(next, { cmd: 'state' })).tree;
            const play = tree.find((o) => o.components?.ButtonPlay)?.components.ButtonPlay;
            return play?.level === 1;
        } finally {
            await again.close();
        }
    } finally {
        removeDir(profile);
    }
}

async function lossWindow(server) {
    const delays = [0, 10, 25, 50, 100, 200, 400, 1000, 2500];
    for (const [ending, what] of [['close', 'the tab closed'], ['kill', 'the browser killed']]) {
        const kept = [];
        for (const d of delays) kept.push(await winKept(server, d, ending));
        // The shortest delay from which every longer one kept the win too.
        let i = delays.length;
        while (i > 0 && kept[i - 1]) --i;
        const figure = `browser win kept with ${what} after`;
        console.log(`  ${what}: ${delays.map((d, j) => `${d} ms ${kept[j] ? 'kept' : 'lost'}`).join(', ')}`);
        if (i === delays.length) report(figure, `> ${delays.at(-1)} ms`, '<= 100 ms', '', 'FAIL');
        else report(figure, `${delays[i]} ms`, '<= 100 ms', '', verdict(delays[i] <= 100));
    }
}

async function main() {
    if (!existsSync(path.join(WEB_DIR, 'index.html'))) {
        console.error(`${WEB_DIR}/index.html is missing: make web builds it`);
        process.exit(1);
    }
    transferSize();
    const browser = await launch();
    const server = await servePage();
    try {
        await startUpBesideMinimal(browser);
        await stillScreen(browser, server);
        await dragFrame(browser, server);
        await lossWindow(server);
    } finally {
        await browser.close();
        await server.close();
    }
}

await main();
