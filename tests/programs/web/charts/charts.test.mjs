// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's charts drawn in Debian's chromium: what they show, what they
// say, how the keys read them, and their export. With LEVORA_CHART_SHOTS set
// to a folder, each chart is also photographed light and dark at ratios 1 and 2.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

const web = new URL('../../../../programs/web/', import.meta.url);
const require = createRequire(new URL('package.json', web));
const { chromium } = require('playwright-core');
const esbuild = require('esbuild');
const axe = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// Rates and changes with their extremes away from the ends, incomes as the 25 ranges'.
const incomes = [500, ...Array.from({ length: 23 }, (_, i) => 1500 + 1000 * i), 68500];
const ranges = incomes.map((income, i) => ({ range: i + 1, rangeName: `range ${i + 1}`, income }));
const rates = ranges.map((r) => ({ ...r, taxRate: 0.05 + 0.004 * ((r.range * 7 + 5) % 25) }));
const change = (range) => (range === 3 ? null : 0.02 * (range - 12.5) + (range === 20 ? -0.6 : 0));
const changes = ranges.map((r) => ({ ...r, netIncomeChange: change(r.range) }));
const points = Array.from({ length: 19 }, (_, e) => ({
    elasticity: (e - 9) / 10,
    progressivityHppm: 800 * (e - 9),
    redistributionHppm: 120 * (e - 9) - 7,
    burden: 900 + 40 * Math.abs(e - 12),
    bound: e === 0 ? 'upper' : '',
}));
const data = { range: { bars: rates, averageTaxRate: 0.1 }, compare: { bars: changes }, elasticity: { points } };
const valueOf = (kind, range) => (kind === 'range' ? rates[range - 1].taxRate : change(range));

// The page's side: English texts and a function that puts a chart in place.
const harness = `
const common = (title) =>
  ({ title, caption: title + ' at revenue 100', empty: 'Nothing to show.', keysHint: 'Arrow keys read the values.' });
const at = (w) => w.income + ' won';
const span = (x, unit) => 'From ' + x.low + unit + ' at ' + at(x.lowAt) + ' to ' + x.high + unit + ' at ' + at(x.highAt);
const texts = {
  range: { ...common('Tax rate by income range'), rangeAxis: 'Income of the range (won)', rateAxis: 'Tax rate (%)',
    barsLegend: 'Tax rate of the range', averageLegend: 'Average tax rate',
    describe: (x, avg) => span(x, ' %') + '; average ' + avg + ' %.',
    bar: (w, v) => w.rangeName + ' (' + at(w) + '): ' + v + ' %', average: (v) => 'Average: ' + v + ' %' },
  compare: { ...common('Net income change'), rangeAxis: 'Income of the range (won)', changeAxis: 'Net income change, B against A (%)',
    gains: 'Rises', losses: 'Falls', describe: (x) => span(x, ' %') + '.', bar: (w, v) => w.rangeName + ': ' + v + ' %' },
  elasticity: { ...common('By elasticity'), elasticityAxis: 'Elasticity', hppmAxis: 'hppm', burdenAxis: 'won',
    legend: { progressivity: 'Progressivity', redistribution: 'Redistribution effect', burden: 'Tax burden in range 12' },
    describe: (x) => Object.entries(x).map(([s, e]) => s + ' from ' + e.low + ' (' + e.lowAt + ') to ' + e.high + ' ('
      + e.highAt + ')').join('; '),
    point: (s, e, v, b) => s + ' at ' + e + ': ' + (b === 'upper' ? 'at most ' : '') + v },
};
window.draw = (kind, data, width) => {
  const svg = levoraCharts[kind + 'Chart'](data, texts[kind], new Intl.NumberFormat('en'), { width });
  document.getElementById(kind).replaceChildren(svg);
};`;

let browser;
let page;

// Debian's chromium, with a fresh profile each time.
const open = (deviceScaleFactor) =>
    chromium.launchPersistentContext(mkdtempSync(join(tmpdir(), 'levora-charts-')), {
        executablePath: '/usr/bin/chromium',
        deviceScaleFactor,
        viewport: { width: 700, height: 1600 },
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });

before(async () => {
    const bundle = await esbuild.build({
        entryPoints: [new URL('src/charts/index.ts', web).pathname],
        bundle: true,
        write: false,
        format: 'iife',
        globalName: 'levoraCharts',
    });
    const css = readFileSync(new URL('src/charts/charts.css', web), 'utf8');
    const html = `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Charts</title><style>${css}
        body { font-family: sans-serif; margin: 0 } div { width: 640px }</style></head>
        <body><main><h1>Charts</h1><div id="range"></div><div id="compare"></div><div id="elasticity"></div></main>`;
    browser = await open(1);
    page = await browser.newPage();
    await page.setContent(html);
    await page.addScriptTag({ content: bundle.outputFiles[0].text + harness });
    for (const [kind, value] of Object.entries(data)) {
        await page.evaluate(([k, d]) => window.draw(k, d, 640), [kind, value]);
    }
});

after(async () => browser?.close());

// Each bar's range, its value in the test's data, its place, its class and fill, left to right.
const bars = async (kind) => {
    const drawn = await page.$$eval(`#${kind} .bars rect`, (rects) => rects.map((r) => {
        const { x, y, height } = r.getBBox();
        return { range: +r.dataset.range, x, top: y, height, cls: r.getAttribute('class'), fill: r.getAttribute('fill') };
    }));
    return drawn.sort((a, b) => a.x - b.x).map((bar) => ({ ...bar, value: valueOf(kind, bar.range) }));
};

test('bars stand in range order, each as tall as its value, and the average line at its own value', async () => {
    for (const kind of ['range', 'compare']) {
        const drawn = await bars(kind);
        const expected = data[kind].bars.filter((b) => (b.taxRate ?? b.netIncomeChange) !== null);
        assert.deepEqual(drawn.map((b) => b.range), expected.map((b) => b.range), kind);
        const perUnit = drawn.map((b) => b.height / Math.abs(b.value));
        assert.ok(perUnit[0] > 1, `${kind}: bars have height`);
        for (const ratio of perUnit) {
            assert.ok(Math.abs(ratio - perUnit[0]) < 1e-4 * perUnit[0], `${kind}: heights proportional to values`);
        }
    }
    const drawn = await bars('range');
    const zero = drawn[0].top + drawn[0].height;
    const perUnit = drawn[0].height / drawn[0].value;
    const lineY = await page.$eval('#range svg > line.average-line', (l) => +l.getAttribute('y1'));
    assert.ok(Math.abs(zero - lineY - perUnit * 0.1) < 1e-3, 'the average line stands at 10 %');
});

test('gains are solid above the zero line, losses hatched below it, empty ranges left out', async () => {
    const drawn = await bars('compare');
    assert.equal(drawn.length, 24);
    const zeroY = await page.$eval('#compare .zero-line', (l) => +l.getAttribute('y1'));
    for (const bar of drawn) {
        const loss = bar.value < 0;
        assert.equal(bar.cls, loss ? 'loss' : 'gain');
        assert.equal(bar.fill !== null && /^url\(#.+-hatch\)$/.test(bar.fill), loss, `range ${bar.range} hatched only if a loss`);
        assert.ok(Math.abs((loss ? bar.top : bar.top + bar.height) - zeroY) < 1e-3, `range ${bar.range} starts at zero`);
    }
    const hatch = await page.$eval('#compare .bars rect.loss',
        (r) => r.ownerSVGElement.querySelector(r.getAttribute('fill').slice(4, -1))?.localName);
    assert.equal(hatch, 'pattern');
});

test('the text alternatives name the extremes', async () => {
    const descs = await page.$$eval('desc', (ds) => ds.map((d) => d.textContent));
    assert.deepEqual(descs, [
        'From 5 % at 9,500 won to 14.6 % at 16,500 won; average 10 %. Arrow keys read the values.',
        'From -45 % at 19,500 won to 25 % at 68,500 won. Arrow keys read the values.',
        'progressivity from -7,200 (-0.9) to 7,200 (0.9); redistribution from -1,087 (-0.9) to 1,073 (0.9); '
            + 'burden from 900 (0.3) to 1,380 (-0.9) Arrow keys read the values.',
    ]);
});

test('the arrow keys read the values one by one and Escape ends the reading', async () => {
    const said = () => page.$eval('#levora-chart-reading', (r) => r.textContent);
    const caption = () => page.$eval('#range .caption', (c) => c.textContent);
    await page.focus('#range svg');
    const steps = [
        ['ArrowRight', 'range 1 (500 won): 9.8 %'],
        ['ArrowRight', 'range 2 (1500 won): 12.6 %'],
        ['ArrowLeft', 'range 1 (500 won): 9.8 %'],
        ['End', 'Average: 10 %'], ['Home', 'range 1 (500 won): 9.8 %'],
    ];
    for (const [key, expected] of steps) {
        await page.keyboard.press(key);
        assert.equal((await said()).replace(/,/g, ''), expected, key);
        assert.equal((await caption()).replace(/,/g, ''), expected, `${key} shown`);
    }
    await page.keyboard.press('Escape');
    assert.equal(await caption(), 'Tax rate by income range at revenue 100');
    await page.hover('#compare .bars rect >> nth=-1');
    assert.equal(await page.$eval('#compare .caption', (c) => c.textContent), 'range 25: 25 %', 'the pointer shows');
    assert.equal((await said()).replace(/,/g, ''), 'range 1 (500 won): 9.8 %', 'but does not announce');
    await page.focus('#elasticity svg');
    await page.keyboard.press('End');
    assert.equal(await said(), 'burden at 0.9: 1,140');
});

test('narrow charts thin their income labels, never overlapping, yet keep the first and the last', async () => {
    let previous = 0;
    for (const width of [1600, 640, 320]) {
        // A long value axis title takes a second line rather than losing its end, clear of the tick labels.
        await page.evaluate(([w, d]) => window.draw('compare', d, w), [width, data.compare]);
        const title = await page.$eval('#compare .axis-title[transform]', (t) =>
            ({ text: [...t.children].map((line) => line.textContent).join(' '), right: t.getBoundingClientRect().right }));
        const ticks = await page.$$eval('#compare .value-axis text', (ts) => Math.min(...ts.map((t) => t.getBoundingClientRect().left)));
        assert.equal(title.text, 'Net income change, B against A (%)', `${width} px`);
        assert.ok(title.right < ticks, `${width} px: the title stands clear of the tick labels`);
        await page.evaluate(([w, d]) => window.draw('range', d, w), [width, data.range]);
        const labels = await page.$$eval('#range .position-axis text',
            (ts) => ts.map((t) => ({ text: t.textContent, left: t.getBoundingClientRect().left, right: t.getBoundingClientRect().right })));
        labels.slice(1).forEach((label, i) => assert.ok(labels[i].right < label.left, `${width} px: ${label.text} kept apart`));
        assert.deepEqual([labels[0].text, labels.at(-1).text], ['500', '68,500']);
        assert.ok(width === 1600 ? labels.length === 25 : labels.length < previous, `${width} px: ${labels.length} labels`);
        previous = labels.length;
    }
    await page.evaluate((d) => window.draw('range', d, 640), data.range);
});

test('no accessibility violation', async () => {
    await page.addScriptTag({ content: axe });
    const violations = await page.evaluate(async () =>
        (await window.axe.run()).violations.map((v) => `${v.id}: ${v.nodes.length}`));
    assert.deepEqual(violations, []);
});

test('an exported chart is an SVG document with its colours written in', async () => {
    const result = await page.evaluate(() => {
        const text = levoraCharts.exportSvg(document.querySelector('#compare svg'));
        const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
        const fills = [...doc.querySelectorAll('.bars rect')].map((r) => r.getAttribute('fill'));
        const shown = [...document.querySelectorAll('#compare .bars rect')].map((r) => getComputedStyle(r).fill);
        return { error: doc.querySelector('parsererror') !== null, ns: doc.documentElement.namespaceURI, fills, shown };
    });
    assert.deepEqual(result.fills, result.shown);
    assert.ok(result.fills.some((f) => f.startsWith('rgb(')) && result.fills.some((f) => /^url\("#.*-hatch"\)$/.test(f)));
    assert.deepEqual([result.error, result.ns], [false, 'http://www.w3.org/2000/svg']);
});

test('photographs', { skip: !process.env.LEVORA_CHART_SHOTS }, async () => {
    const folder = process.env.LEVORA_CHART_SHOTS;
    mkdirSync(folder, { recursive: true });
    for (const scale of [1, 2]) {
        const context = await open(scale);
        const shot = await context.newPage();
        await shot.setContent(await page.content());
        for (const [scheme, width] of [['light', 640], ['dark', 640], ['light', 320], ['dark', 320]]) {
            await shot.emulateMedia({ colorScheme: scheme });
            await shot.evaluate(([d, w]) => Object.entries(d).forEach(([k, value]) => {
                document.getElementById(k).style.width = `${w}px`;
                window.draw(k, value, w);
            }), [data, width]);
            for (const kind of Object.keys(data)) {
                const path = join(folder, `${kind}-${scheme}-${width}px-${scale}x.png`);
                await shot.locator(`#${kind} svg`).screenshot({ path });
            }
        }
        await context.close();
    }
});
