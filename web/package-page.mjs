// Turns the web build's output folder into an installable page: the application icons
// (drawn by the game's own icon tool, as the desktop icons are), the web app manifest, and
// the service worker with this build's file list and a cache name from the hash of those
// files. Run after every web build; it only rewrites what changed.
//
//   node web/package-page.mjs OUT_DIR ICON_TOOL
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync,
    writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const APP_ID = 'io.github.wordwheel.WordWheel';
export const ICON_SIZES = [32, 180, 192, 512];

// The files a player's browser fetches, by name: the build folder also holds the build's
// own files, which are never served to a page.
export function pageFiles(dir) {
    const top = readdirSync(dir).filter(
        (f) => /\.(html|js|wasm|data|webmanifest)$/.test(f) && f !== 'sw.js',
    );
    const icons = existsSync(path.join(dir, 'icons'))
        ? readdirSync(path.join(dir, 'icons'))
              .filter((f) => f.endsWith('.png'))
              .map((f) => `icons/${f}`)
        : [];
    return [...top, ...icons].sort();
}

// The colour behind the game's canvas, from the game's theme (one home for it).
export function themeColour(themeHeader) {
    const match = /BACKGROUND_TOP\s*=\s*Color::Hex\(0x([0-9A-Fa-f]{6})\)/.exec(
        readFileSync(themeHeader, 'utf8'),
    );
    if (!match) throw new Error(`${themeHeader}: no BACKGROUND_TOP colour`);
    return `#${match[1].toLowerCase()}`;
}

function writeIfChanged(file, text) {
    if (existsSync(file) && readFileSync(file, 'utf8') === text) return;
    writeFileSync(file, text);
}

function drawIcons(out, iconTool) {
    const scratch = mkdtempSync(path.join(os.tmpdir(), 'wordwheel-icons-'));
    try {
        execFileSync(iconTool, [scratch, APP_ID, ...ICON_SIZES.map(String)], { stdio: 'inherit' });
        mkdirSync(path.join(out, 'icons'), { recursive: true });
        for (const size of ICON_SIZES)
            copyFileSync(
                path.join(scratch, `${size}x${size}`, 'apps', `${APP_ID}.png`),
                path.join(out, 'icons', `icon-${size}.png`),
            );
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
}

function manifest(colour) {
    return (
        JSON.stringify(
            {
                name: 'wordwheel',
                short_name: 'wordwheel',
                description: 'Spell the words hidden in the wheel',
                id: './',
                start_url: './',
                scope: './',
                display: 'standalone',
                orientation: 'portrait',
                theme_color: colour,
                background_color: colour,
                categories: ['games', 'education'],
                icons: ICON_SIZES.filter((s) => s >= 192).flatMap((s) => [
                    { src: `icons/icon-${s}.png`, sizes: `${s}x${s}`, type: 'image/png' },
                ]),
            },
            null,
            2,
        ) + '\n'
    );
}

export function cacheVersion(dir, files) {
    const hash = createHash('sha256');
    for (const f of files) {
        hash.update(f + '\0');
        hash.update(readFileSync(path.join(dir, f)));
    }
    return hash.digest('hex').slice(0, 16);
}

// Writes the service worker for what `dir` holds now.
export function writeServiceWorker(dir) {
    const files = pageFiles(dir);
    const template = readFileSync(path.join(here, 'sw.js'), 'utf8');
    const worker = template
        .replace('@VERSION@', cacheVersion(dir, files))
        .replace('@FILES@', JSON.stringify(['./', ...files]));
    writeIfChanged(path.join(dir, 'sw.js'), worker);
    return files;
}

function main([out, iconTool]) {
    if (!out || !iconTool) {
        console.error('usage: node web/package-page.mjs OUT_DIR ICON_TOOL');
        process.exit(2);
    }
    if (!existsSync(path.join(out, 'index.html'))) {
        console.error(`${out}/index.html is missing: the web build did not finish`);
        process.exit(1);
    }
    const colour = themeColour(path.join(here, '..', 'src', 'scenes', 'theme', 'Theme.h'));
    drawIcons(out, iconTool);
    writeIfChanged(path.join(out, 'manifest.webmanifest'), manifest(colour));
    const page = path.join(out, 'index.html');
    writeIfChanged(page, readFileSync(page, 'utf8').replaceAll('@THEME_COLOUR@', colour));
    const files = writeServiceWorker(out);
    console.log(`web page: ${files.length} files cached by the service worker`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url))
    main(process.argv.slice(2));
