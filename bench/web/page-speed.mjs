// SPDX-License-Identifier: GPL-3.0-or-later
// How fast Levora's web page answers, measured in headless Chromium (not a
// test: it prints figures). From navigation to the first view painted, and
// from an edit (a revenue typed, an elasticity chosen) to every view
// updated and painted, each the median (min-max) of ROUNDS runs.
//   node bench/web/page-speed.mjs [ROUNDS]
import { cpus, loadavg } from 'node:os';
import { launch, openPage } from '../../tests/programs/web/page/browser.mjs';

const rounds = Number(process.argv[2] ?? 15);

// In the page: makes the edit, then resolves with the milliseconds until
// the frame after the first of `tables` changed was painted ("shown": the
// view the edit is about) and until the frame after every one of them had
// changed ("all"). A table that has not changed after 60 frames gives NaN.
const measureEdit = (edit, tables) =>
    new Promise((resolve) => {
        const text = (id) => document.getElementById(id).textContent;
        const before = tables.map(text);
        const start = performance.now();
        let shown;
        let frames = 0;
        const frame = () =>
            requestAnimationFrame(() => {
                const changed = tables.map((id, i) => text(id) !== before[i]);
                setTimeout(() => {
                    const elapsed = performance.now() - start;
                    frames += 1;
                    if (changed[0] && shown === undefined) {
                        shown = elapsed;
                    }
                    if (changed.every(Boolean)) {
                        resolve({ shown, all: elapsed });
                    } else if (frames >= 60) {
                        resolve({ shown: shown ?? NaN, all: NaN });
                    } else {
                        frame();
                    }
                }, 0);
            });
        edit();
        frame();
    });

function summary(name, values, goal) {
    const sorted = values.filter((x) => !Number.isNaN(x)).sort((a, b) => a - b);
    if (sorted.length < values.length) {
        console.log(`${name}: ${values.length - sorted.length} of ${values.length} edits never showed their change`);
    }
    const median = sorted[Math.floor(sorted.length / 2)];
    const f = (x) => x.toFixed(1);
    console.log(`${name.padEnd(42)} ${f(median)} ms (${f(sorted[0])}-${f(sorted.at(-1))}), goal ${goal} ms`);
}

// The edits, each on its control, and the tables it changes, the one in sight
// first: a revenue typed, an elasticity chosen (never the one chosen before),
// both on the first view; B's revenue typed on the Compare view, where its box is.
const revenues = ['150.5', '99', '123.4567', '60'];
const everyTable = ['range-table', 'elasticity-table', 'grid-table', 'compare-table'];
const edits = {
    revenue: (round) => ['revenue', 'input', revenues[round % revenues.length], everyTable],
    elasticity: (round) => ['elasticity', 'change', String((round * 5 + 3) % 19), ['range-table', 'compare-table']],
    reform: (round) => ['reform-revenue', 'input', revenues[(round + 1) % revenues.length], ['compare-table']],
};

async function measure(page, [id, event, value, tables]) {
    return page.evaluate(
        ([id, event, value, tables, measureSource]) => {
            const control = document.getElementById(id);
            return eval(measureSource)(() => {
                if (control.tagName === 'SELECT') {
                    const wanted = Number(value);
                    control.selectedIndex = wanted === control.selectedIndex ? (wanted + 1) % control.length : wanted;
                } else {
                    control.value = value;
                }
                control.dispatchEvent(new Event(event));
            }, tables);
        },
        [id, event, value, tables, `(${measureEdit})`],
    );
}

const { browser, close } = await launch();
const figures = { start: [] };
for (let round = 0; round < rounds; round += 1) {
    const { page, context } = await openPage(browser);
    await page.waitForFunction(() => performance.getEntriesByName('levora-painted').length > 0);
    // The edits start once every view has been drawn and painted.
    await page.waitForSelector('#views[aria-busy="false"]', { state: 'attached' });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const marks = await page.evaluate(() =>
        Object.fromEntries(['levora-start', 'levora-module', 'levora-painted'].map((name) => [name, performance.getEntriesByName(name)[0].startTime])),
    );
    figures.start.push(marks['levora-painted']);
    (figures.script ??= []).push(marks['levora-start']);
    (figures.module ??= []).push(marks['levora-module'] - marks['levora-start']);
    for (const [name, edit] of Object.entries(edits)) {
        if (name === 'reform') {
            await page.click('#tab-compare');
            await page.waitForSelector('#views[aria-busy="false"]', { state: 'attached' });
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
        }
        const { shown, all } = await measure(page, edit(round));
        (figures[`${name} shown`] ??= []).push(shown);
        (figures[`${name} all`] ??= []).push(all);
    }
    await context.close();
}
await close();
const load = loadavg().map((x) => x.toFixed(2)).join(', ');
console.log(`Levora's web page in headless Chromium, ${rounds} rounds, median (min-max); ${cpus().length} cores, load ${load}:`);
summary('navigation to the first view painted', figures.start, 150);
console.log('  of which:');
summary("  navigation to the page's script run", figures.script, '-');
summary('  the module created', figures.module, '-');
summary('revenue typed to its view painted', figures['revenue shown'], 16);
summary('revenue typed to every view painted', figures['revenue all'], 16);
summary('elasticity chosen to its view painted', figures['elasticity shown'], 16);
summary('elasticity chosen to every view painted', figures['elasticity all'], 16);
summary('B revenue typed to its view painted', figures['reform shown'], 16);
