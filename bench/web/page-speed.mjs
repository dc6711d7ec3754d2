// SPDX-License-Identifier: GPL-3.0-or-later
// How fast Levora's web page answers, measured in headless Chromium (not a
// test: it prints figures). From navigation to the first view painted, and
// from an edit (a revenue typed, an elasticity chosen) to every view
// updated and painted, each the median (min-max) of ROUNDS runs.
//   node bench/web/page-speed.mjs [ROUNDS]
import { launch, openPage } from '../../tests/programs/web/page/browser.mjs';

const rounds = Number(process.argv[2] ?? 15);

// Resolves, in the page, once a frame has been painted after the edit made now.
const editToPaint = (edit) =>
    new Promise((resolve) => {
        const start = performance.now();
        edit();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
    });

function summary(name, values, goal) {
    const sorted = [...values].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    const f = (x) => x.toFixed(1);
    console.log(`${name.padEnd(40)} ${f(median)} ms (${f(sorted[0])}-${f(sorted.at(-1))}), goal ${goal} ms`);
}

const { browser, close } = await launch();
const figures = { start: [], revenue: [], elasticity: [], reform: [] };
for (let round = 0; round < rounds; round += 1) {
    const { page, context } = await openPage(browser);
    await page.waitForFunction(() => performance.getEntriesByName('levora-painted').length > 0);
    figures.start.push(await page.evaluate(() => performance.getEntriesByName('levora-painted')[0].startTime));
    const revenues = ['150.5', '99', '123.4567', '60'];
    figures.revenue.push(
        await page.evaluate(
            ([text, measure]) => {
                const input = document.getElementById('revenue');
                return eval(measure)(() => {
                    input.value = text;
                    input.dispatchEvent(new Event('input'));
                });
            },
            [revenues[round % revenues.length], `(${editToPaint})`],
        ),
    );
    figures.elasticity.push(
        await page.evaluate((measure) => {
            const select = document.getElementById('elasticity');
            return eval(measure)(() => {
                select.selectedIndex = (select.selectedIndex + 5) % select.options.length;
                select.dispatchEvent(new Event('change'));
            });
        }, `(${editToPaint})`),
    );
    figures.reform.push(
        await page.evaluate((measure) => {
            const input = document.getElementById('reform-revenue');
            return eval(measure)(() => {
                input.value = '77.5';
                input.dispatchEvent(new Event('input'));
            });
        }, `(${editToPaint})`),
    );
    await context.close();
}
await close();
console.log(`Levora's web page in headless Chromium, ${rounds} rounds:`);
summary('navigation to the first view painted', figures.start, 150);
summary('revenue typed to every view painted', figures.revenue, 16);
summary('elasticity chosen to every view painted', figures.elasticity, 16);
summary('reform revenue typed to Compare painted', figures.reform, 16);
