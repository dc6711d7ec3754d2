// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Levora's web page: type-checks the TypeScript, bundles src/main.ts,
// and writes one self-contained build/web/levora.html with the styles, the
// script and the engine's module (its WebAssembly inside) inline.
//   node programs/web/build.mjs [--module PATH] [--out PATH]
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdirSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';
import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const require = createRequire(import.meta.url);

const maxBytes = 1024 * 1024;
const maxGzipBytes = 350 * 1024;

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 && process.argv[at + 1] ? resolve(process.argv[at + 1]) : fallback;
}

const modulePath = option('--module', join(root, 'build/web/module/levora-module.js'));
const outPath = option('--out', join(root, 'build/web/levora.html'));

function typeCheck() {
    const tsc = require.resolve('typescript/bin/tsc');
    execFileSync(process.execPath, [tsc, '--noEmit', '-p', here], { stdio: 'inherit' });
}

const entities = { lt: '<', gt: '>', amp: '&', apos: "'", quot: '"' };
const unescapeXml = (text) =>
    text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, name) =>
        name.startsWith('#x') || name.startsWith('#X')
            ? String.fromCodePoint(parseInt(name.slice(2), 16))
            : name.startsWith('#')
              ? String.fromCodePoint(Number(name.slice(1)))
              : (entities[name] ?? whole),
    );

// "C&ompare" and "比较(&O)" as "Compare" and "比较"; "&&" stands for "&".
const withoutMnemonic = (text) =>
    text.replace(/\(&[^&]\)/g, '').replace(/&(&?)/g, (whole, second) => second);

// The Chinese of the texts the page shares with Levora Distribution, by
// source text, out of the window's translation file; only those the page's
// sources use, so that the page carries no text it never shows.
function sharedChinese() {
    const file = join(root, 'programs/levora-distribution/translations/levora-distribution_zh_CN.ts');
    const xml = readFileSync(file, 'utf8');
    const sources = readdirSync(join(here, 'src'), { recursive: true })
        .filter((name) => String(name).endsWith('.ts'))
        .map((name) => readFileSync(join(here, 'src', String(name)), 'utf8'))
        .concat(readFileSync(join(here, 'index.html'), 'utf8'))
        .join('\n');
    const used = (text) => sources.includes(JSON.stringify(text).slice(1, -1)) || sources.includes(text);
    const chinese = {};
    for (const [, body] of xml.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
        const source = /<source>([\s\S]*?)<\/source>/.exec(body);
        const translation = /<translation(?:\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(body);
        if (source === null || translation === null || /type="(unfinished|obsolete|vanished)"/.test(body)) {
            continue;
        }
        const text = unescapeXml(source[1]);
        const translated = unescapeXml(translation[1]);
        // A menu's or a label's text without its mnemonic serves the page's buttons and tabs.
        for (const [from, to] of [[text, translated], [withoutMnemonic(text), withoutMnemonic(translated)]]) {
            if (!(from in chinese) && to !== '' && used(from)) {
                chinese[from] = to;
            }
        }
    }
    return chinese;
}

async function bundle() {
    const result = await esbuild.build({
        entryPoints: [join(here, 'src/main.ts')],
        bundle: true,
        minify: true,
        format: 'iife',
        target: 'es2020',
        write: false,
        define: { LEVORA_SHARED_CHINESE: JSON.stringify(sharedChinese()) },
        logLevel: 'warning',
    });
    return result.outputFiles[0].text;
}

function styles() {
    const own = readFileSync(join(here, 'src/styles.css'), 'utf8');
    const charts = join(here, 'src/charts/charts.css');
    let chartStyles = '';
    try {
        chartStyles = readFileSync(charts, 'utf8');
    } catch {
        // The charts draw unstyled until their style sheet exists.
    }
    // The page's own rules come last, so that its colours are the charts' too.
    return `${chartStyles}\n${own}`;
}

// A script's text inside <script>: "</script" would end the element early.
const inlineScript = (text) => text.replace(/<\/(script)/gi, '<\\/$1');

// The module's WebAssembly, which its script carries as a base64 data URL,
// moves into a data block of its own: the browser then neither parses it as
// script nor decodes it with the script's own loop (the page decodes it
// natively, see src/levora.ts). The script keeps an empty data URL.
const wasmUrl = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/;

function splitModule(moduleScript) {
    const found = wasmUrl.exec(moduleScript);
    if (found === null) {
        throw new Error('the module carries no WebAssembly as a data URL');
    }
    return { wasm: found[1], glue: moduleScript.replace(wasmUrl, () => '"data:application/octet-stream;base64,"') };
}

function page(script, moduleScript, css) {
    const html = readFileSync(join(here, 'index.html'), 'utf8');
    const { wasm, glue } = splitModule(moduleScript);
    const pieces = {
        '/* levora:styles */': css.replace(/<\/(style)/gi, '<\\/$1'),
        '/* levora:wasm */': wasm,
        '/* levora:module */': inlineScript(glue),
        '/* levora:script */': inlineScript(script),
    };
    let out = html;
    for (const [mark, text] of Object.entries(pieces)) {
        if (!out.includes(mark)) {
            throw new Error(`index.html lacks ${mark}`);
        }
        out = out.replace(mark, () => text);
    }
    return out;
}

async function main() {
    typeCheck();
    const moduleScript = readFileSync(modulePath, 'utf8');
    const html = page(await bundle(), moduleScript, styles());
    mkdirSync(dirname(outPath), { recursive: true });
    writeFileSync(outPath, html);
    const bytes = Buffer.byteLength(html);
    const gzipped = gzipSync(html, { level: 9 }).length;
    const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
    console.log(`${outPath}: ${bytes} bytes (${kib(bytes)}), ${gzipped} bytes gzipped (${kib(gzipped)})`);
    if (bytes > maxBytes || gzipped > maxGzipBytes) {
        console.error(`levora.html is too large: at most ${kib(maxBytes)} and ${kib(maxGzipBytes)} gzipped`);
        process.exit(1);
    }
}

main().catch((error) => {
    console.error(error.message ?? error);
    process.exit(1);
});
