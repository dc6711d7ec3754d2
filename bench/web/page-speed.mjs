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
// the frame after it was painted ("shown": the view in sight) and until the
// frame after every view was brought up to date ("all").
const measureEdit = (edit) =>
    new Promise((resolve) => {
        const views = document.getElementById('views');
        const start = performance.now();
        const painted = (then) => requestAnimationFrame(() => setTimeout(() => then(performance.now() - start), 0));
        edit();
        painted((shown) => {
            const done = () =>
                views.getAttribute('aria-busy') === 'false' ? painted((all) => resolve({ shown, all })) : setTimeout(done, 0);
            done();
        });
    });

function summary(name, values, goal) {
    const sorted = [...values].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    const f = (x) => x.toFixed(1);
    console.log(`${name.padEnd(42)} ${f(median)} ms (${f(sorted[0])}-${f(sorted.at(-1))}), goal ${goal} ms`);
}

// The edits, each on its control: a revenue typed, an elasticity chosen, B's revenue typed.
const revenues = ['150.5', '99', '123.4567', '60'];
const edits = {
    revenue: (round) => ['revenue', 'input', revenues[round % revenues.length]],
    elasticity: (round) => ['elasticity', 'change', String((round * 5 + 3) % 19)],
    reform: (round) => ['reform-revenue', 'input', revenues[(round + 1) % revenues.length]],
};

async function measure(page, [id, event, value]) {
    return page.evaluate(
        ([id, event, value, measureSource]) => {
            const control = document.getElementById(id);
            return eval(measureSource)(() => {
                if (control.tagName === 'SELECT') {
                    control.selectedIndex = Number(value);
                } else {
                    control.value = value;
                }
                control.dispatchEvent(new Event(event));
            });
        },
        [id, event, value, `(${measureEdit})`],
    );
}

const { browser, close } = await launch();
const figures = { start: [] };
for (let round = 0; round < rounds; round += 1) {
    const { page, context } = await openPage(browser);
    await page.waitForFunction(() => performance.getEntriesByName('levora-painted').length > 0);
    const marks = await page.evaluate(() =>
        Object.fromEntries(['levora-start', 'levora-module', 'levora-painted'].map((name) => [name, performance.getEntriesByName(name)[0].startTime])),
    );
    figures.start.push(marks['levora-painted']);
    (figures.script ??= []).push(marks['levora-start']);
    (figures.module ??= []).push(marks['levora-module'] - marks['levora-start']);
    for (const [name, edit] of Object.entries(edits)) {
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
summary('B revenue typed to every view painted', figures['reform all'], 16);
