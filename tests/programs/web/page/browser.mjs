// SPDX-License-Identifier: GPL-3.0-or-later
// Opens build/web/levora.html from disk in Debian's Chromium with every
// request that is not file: or data: refused, and runs levora-estimate.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../../../../..');
const require = createRequire(join(root, 'programs/web/package.json'));
const { chromium } = require('playwright-core');

export const pagePath = process.env.LEVORA_PAGE ?? join(root, 'build/web/levora.html');
const estimatePath =
    process.env.LEVORA_ESTIMATE ?? join(root, 'build/ci/programs/levora-estimate/levora-estimate');

/** levora-estimate's standard output for these arguments; a rejection (status 1) still has its output. */
export function estimate(...args) {
    try {
        return execFileSync(estimatePath, args, { encoding: 'utf8' });
    } catch (error) {
        if (error.status === 1) {
            return error.stdout;
        }
        throw error;
    }
}

export function axeSource() {
    return require('fs').readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
}

// Playwright starts Chromium with a fresh profile folder of its own
// (--user-data-dir in a new temporary folder) and removes it at close.
export async function launch() {
    const browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: [
            '--headless',
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
        ],
    });
    return { browser, close: () => browser.close() };
}

/**
 * A new page on levora.html with `query` ("?revenue=…"), in `locale`, light or
 * dark; `refused` collects the requests that tried to leave the disk.
 */
export async function openPage(browser, { query = '', locale = 'en-US', colorScheme = 'light', scale = 1, init } = {}) {
    const context = await browser.newContext({
        locale,
        colorScheme,
        deviceScaleFactor: scale,
        viewport: { width: 1280, height: 900 },
        acceptDownloads: true,
    });
    const refused = [];
    await context.route('**/*', (route) => {
        const url = route.request().url();
        if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:')) {
            return route.continue();
        }
        refused.push(url);
        return route.abort();
    });
    const page = await context.newPage();
    if (init !== undefined) {
        await page.addInitScript(init);
    }
    await page.goto(pathToFileURL(pagePath).href + query);
    return { context, page, refused };
}

/** The body rows of a table, once every view is up to date, as their data-* attributes and cell texts. */
export async function tableRows(page, id) {
    await page.waitForSelector('#views[aria-busy="false"]', { state: 'attached' });
    return page.$$eval(`#${id} tbody tr`, (rows) =>
        rows.map((row) => ({
            data: { ...row.dataset },
            // A cell's own text, without the mark of a tax that exceeds the income.
            cells: [...row.cells].map((cell) => [...cell.childNodes].filter((node) => node.nodeType === 3).map((node) => node.textContent).join('')),
            marked: row.querySelector('.exceeds') !== null,
        })),
    );
}

/** The page's address once every view is up to date (the address follows them). */
export async function addressOf(page) {
    await page.waitForSelector('#views[aria-busy="false"]', { state: 'attached' });
    return page.evaluate(() => location.search);
}
