// SPDX-License-Identifier: GPL-3.0-or-later
// Levora's web page as a user works it, from disk with no network, its
// numbers against the native levora-estimate's.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { addressOf, axeSource, estimate, launch, openPage, tableRows } from './browser.mjs';

// levora-estimate's CSV as records (its fields here hold no comma or quote).
function records(csv) {
    const [header, ...lines] = csv.trimEnd().split('\n').map((line) => line.split(','));
    return lines.map((fields) => Object.fromEntries(header.map((name, i) => [name, fields[i] ?? ''])));
}

let browser;
let close;
before(async () => ({ browser, close } = await launch()));
after(async () => close());

async function typeRevenue(page, selector, text) {
    await page.fill(selector, text);
}

describe('the views against levora-estimate', () => {
    const cases = [
        { revenue: '100', elasticity: '0.5' },
        { revenue: '150.5', elasticity: '-0.4' },
        { revenue: '-20', elasticity: '0.9' },
        { revenue: '200', elasticity: '-0.9' },
    ];
    for (const { revenue, elasticity } of cases) {
        test(`by income range at ${revenue} and ${elasticity}`, async () => {
            const { page, refused, context } = await openPage(browser);
            await typeRevenue(page, '#revenue', revenue);
            await page.selectOption('#elasticity', elasticity);
            const rows = await tableRows(page, 'range-table');
            const expected = records(estimate('--table', revenue, elasticity, '--format', 'csv'));
            assert.deepEqual(
                rows.map((row) => row.data),
                expected.map((row) => ({ range: row.range, burden: row.burden, bound: row.bound, taxRate: row.tax_rate })),
            );
            assert.deepEqual(rows.map((row) => row.marked), expected.map((row) => row.tax_exceeds_income === 'TRUE'));
            assert.equal(await page.isVisible('#tax-exceeds-message'), expected.some((row) => row.tax_exceeds_income === 'TRUE'));
            assert.equal(await page.textContent('#input-message'), '');
            assert.deepEqual(refused, []);
            await context.close();
        });
    }

    test('100 at 0.5 shows <67 to >7,782 as the main window does', async () => {
        const { page, context } = await openPage(browser);
        await typeRevenue(page, '#revenue', '100');
        await page.selectOption('#elasticity', '0.5');
        const rows = await tableRows(page, 'range-table');
        assert.deepEqual([rows[0].cells[2], rows[24].cells[2]], ['<67', '>7,782']);
        await context.close();
    });

    test('by elasticity and the grid', async () => {
        const { page, context } = await openPage(browser, { query: '?revenue=120.25&range=12&view=elasticities' });
        const byElasticity = records(estimate('--by-elasticity', '120.25', '12', '--format', 'csv'));
        const rows = await tableRows(page, 'elasticity-table');
        assert.deepEqual(rows.map((row) => row.data.burden), byElasticity.map((row) => row.burden));
        await page.click('#tab-grid');
        const grid = records(estimate('--grid', '120.25', '--format', 'csv'));
        const cells = (await tableRows(page, 'grid-table')).map((row) => row.cells.slice(1));
        const shown = (row) => (row.bound === 'upper' ? '<' : row.bound === 'lower' ? '>' : '') + Number(row.burden).toLocaleString('en-US');
        grid.forEach((row, i) => assert.equal(cells[Number(row.range) - 1][Math.floor(i / 25)], shown(row)));
        await context.close();
    });

    test('Compare 100 at 0.3 against 100 at -0.4', async () => {
        const { page, context } = await openPage(browser, { query: '?view=compare' });
        const rows = await tableRows(page, 'compare-table');
        const expected = records(estimate('--compare', '100', '0.3', '100', '-0.4', '--format', 'csv'));
        assert.deepEqual(
            rows.map((row) => row.data),
            expected.map((row) => ({ range: row.range, taxChange: row.tax_change, netIncomeChange: row.net_income_change })),
        );
        const sentence = estimate('--compare', '100', '0.3', '100', '-0.4').trimEnd().split('\n').pop();
        assert.equal(await page.textContent('#who-pays'), sentence);
        await context.close();
    });
});

describe('rejected revenues empty every view and say why', () => {
    const cases = [
        { typed: 'abc', says: /not a number/ },
        { typed: '', says: /empty/ },
        { typed: '0.00001', says: /zero/ },
        { typed: '300', says: /202\.9413/ },
    ];
    for (const { typed, says } of cases) {
        test(`"${typed}"`, async () => {
            const { page, context } = await openPage(browser);
            await typeRevenue(page, '#revenue', typed);
            assert.match(await page.textContent('#input-message'), says);
            for (const table of ['range-table', 'elasticity-table', 'grid-table', 'compare-table']) {
                assert.equal((await tableRows(page, table)).length, 0, table);
            }
            const leftovers = await page.$$eval('#average-tax-rate, #progressivity, #redistribution, #who-pays, #compare-summary td', (all) =>
                all.map((element) => element.textContent).join(''),
            );
            assert.equal(leftovers, '');
            assert.equal(await page.$$eval('.chart svg', (charts) => charts.length), 0);
            await context.close();
        });
    }
});

test("a rejected B empties Compare alone and says it is B's", async () => {
    const { page, context } = await openPage(browser, { query: '?view=compare' });
    await page.fill('#reform-revenue', '0');
    assert.match(await page.textContent('#compare-message'), /^Reform B: .*zero/);
    assert.equal((await tableRows(page, 'compare-table')).length, 0);
    assert.equal(await page.textContent('#who-pays'), '');
    assert.equal((await tableRows(page, 'range-table')).length, 25);
    await context.close();
});

describe('the page language', () => {
    test('German reads "1.234,5" and "150,5" in its notation', async () => {
        const { page, context } = await openPage(browser, { locale: 'de-DE' });
        await typeRevenue(page, '#revenue', '1.234,5');
        assert.match(await page.textContent('#input-message'), /too large/);
        await typeRevenue(page, '#revenue', '150,5');
        assert.match(await addressOf(page), /revenue=150\.5&/);
        const expected = records(estimate('--table', '150.5', '0.3', '--format', 'csv'));
        assert.deepEqual((await tableRows(page, 'range-table')).map((row) => row.data.burden), expected.map((row) => row.burden));
        assert.equal((await tableRows(page, 'range-table'))[24].cells[2], `>${Number(expected[24].burden).toLocaleString('de-DE')}`);
        await context.close();
    });

    test('Chinese after the browser, English by the switch', async () => {
        const { page, context } = await openPage(browser, { locale: 'zh-CN' });
        assert.equal(await page.getAttribute('html', 'lang'), 'zh-CN');
        const chinese = await page.textContent('#tab-ranges');
        assert.match(chinese, /\p{Script=Han}/u);
        await page.selectOption('#language', 'en');
        assert.equal(await page.textContent('#tab-ranges'), 'By income range');
        await context.close();
    });
});

describe('the address', () => {
    test('round trip', async () => {
        const query = '?revenue=150.5&elasticity=-0.4&range=12&view=compare&reform-revenue=99&reform-elasticity=0.9';
        const { page, context } = await openPage(browser, { query });
        assert.deepEqual(
            await page.$eval('#page', () => ['revenue', 'elasticity', 'range', 'reform-revenue', 'reform-elasticity'].map((id) => document.getElementById(id).value)),
            ['150.5', '-0.4', '12', '99', '0.9'],
        );
        assert.equal(await page.getAttribute('#tab-compare', 'aria-selected'), 'true');
        assert.equal(await addressOf(page), query);
        const expected = records(estimate('--compare', '150.5', '-0.4', '99', '0.9', '--format', 'csv'));
        assert.deepEqual((await tableRows(page, 'compare-table')).map((row) => row.data.taxChange), expected.map((row) => row.tax_change));
        await context.close();
    });

    const bad = ['revenue=abc', 'revenue=0', 'elasticity=0.55', 'range=26', 'range=1x', 'view=chart', 'reform-revenue=1e400', 'reform-elasticity='];
    for (const parameter of bad) {
        test(`?${parameter} falls back to the first inputs`, async () => {
            const { page, context } = await openPage(browser, { query: `?${parameter}&revenue=50` });
            assert.match(await page.textContent('#address-message'), new RegExp(parameter.split('=')[0]));
            assert.equal(await page.inputValue('#revenue'), '100');
            const expected = records(estimate('--table', '100', '0.3', '--format', 'csv'));
            assert.deepEqual((await tableRows(page, 'range-table')).map((row) => row.data.burden), expected.map((row) => row.burden));
            await context.close();
        });
    }
});

describe('take away', () => {
    test('Copy and Copy as command', async () => {
        const { page, context } = await openPage(browser, { query: '?revenue=100&elasticity=0.5' });
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await page.click('#copy-table');
        await page.waitForFunction(() => document.getElementById('status').textContent !== '');
        const lines = (await page.evaluate(() => navigator.clipboard.readText())).trimEnd().split('\n');
        const version = JSON.parse(estimate('--table', '100', '0.5', '--format', 'json')).version;
        assert.match(lines[0], new RegExp(`^Levora ${version} · By income range · revenue 100 · elasticity 0.5$`));
        const expected = records(estimate('--table', '100', '0.5', '--format', 'csv'));
        assert.deepEqual(lines.slice(2).map((line) => line.split('\t').slice(2, 4)), expected.map((row) => [row.burden, row.bound]));
        await page.click('#copy-command');
        await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Copied'));
        const command = await page.evaluate(() => navigator.clipboard.readText());
        const [program, ...args] = command.split(' ');
        assert.equal(program, 'levora-estimate');
        assert.equal(estimate(...args, '--format', 'csv'), estimate('--table', '100', '0.5', '--format', 'csv'));
        await context.close();
    });

    const downloads = [
        { view: 'ranges', button: '#download-csv', name: 'levora-by-income-range.csv', args: ['--table', '100', '0.3', '--format', 'csv'] },
        { view: 'grid', button: '#download-json', name: 'levora-all-ranges.json', args: ['--grid', '100', '--format', 'json'] },
        { view: 'compare', button: '#download-csv', name: 'levora-compare.csv', args: ['--compare', '100', '0.3', '100', '-0.4', '--format', 'csv'] },
        { view: 'elasticities', button: '#download-chart', name: 'levora-progressivity.svg' },
    ];
    for (const { view, button, name, args } of downloads) {
        test(`Download ${name}`, async () => {
            const { page, context } = await openPage(browser, { query: `?view=${view}` });
            const [file] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
            assert.equal(file.suggestedFilename(), name);
            const bytes = readFileSync(await file.path(), 'utf8');
            if (args === undefined) {
                assert.match(bytes, /^(<\?xml[^>]*>\s*)?<svg[\s\S]*<\/svg>\s*$/);
            } else {
                assert.equal(bytes, estimate(...args));
            }
            await context.close();
        });
    }
});

describe('accessibility', () => {
    for (const colorScheme of ['light', 'dark']) {
        for (const view of ['ranges', 'elasticities', 'grid', 'compare']) {
            test(`axe finds no violation in ${view}, ${colorScheme}`, async () => {
                const { page, context } = await openPage(browser, { query: `?view=${view}`, colorScheme });
                await tableRows(page, 'range-table');
                await page.addScriptTag({ content: axeSource() });
                const result = await page.evaluate(() => window.axe.run(document));
                assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
                await context.close();
            });
        }
    }

    test('the tabs follow the arrow keys', async () => {
        const { page, context } = await openPage(browser);
        await page.focus('#tab-ranges');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-elasticities');
        assert.equal(await page.isVisible('#elasticity-table'), true);
        await page.keyboard.press('End');
        assert.equal(await page.getAttribute('#tab-compare', 'aria-selected'), 'true');
        assert.match(await addressOf(page), /view=compare/);
        await context.close();
    });

    test('a browser without WebAssembly gets a plain message', async () => {
        const { page, context } = await openPage(browser, { init: 'delete globalThis.WebAssembly' });
        assert.match(await page.textContent('#unavailable'), /WebAssembly/);
        assert.equal(await page.isVisible('#page'), false);
        await context.close();
    });
});

describe('screenshots', () => {
    const folder = new URL('../../../../build/web/screenshots/', import.meta.url);
    for (const scale of [1, 2]) {
        for (const colorScheme of ['light', 'dark']) {
            test(`at ${scale}x, ${colorScheme}`, async () => {
                const { page, context } = await openPage(browser, { query: '?revenue=100&elasticity=0.5', colorScheme, scale });
                for (const view of ['ranges', 'elasticities', 'grid', 'compare']) {
                    await page.click(`[data-view="${view}"]`);
                    const png = await page.screenshot({ path: new URL(`${view}-${colorScheme}-${scale}x.png`, folder).pathname, fullPage: true });
                    assert.equal(png.readUInt32BE(16), 1280 * scale);
                }
                await context.close();
            });
        }
    }
});
