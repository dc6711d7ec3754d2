// SPDX-License-Identifier: GPL-3.0-or-later
// Compare: reform B against the inputs above as its baseline A, range by
// range, with the summary of A, B and their change, the sentence of who pays
// more, and the chart of the net income change.

import { compareChart } from '../charts/index';
import { compareChartText } from '../chartTexts';
import { elasticityText, isTrue, percentText, wholeText } from '../cells';
import { type Context, revenueWords, tableTitle } from '../context';
import { parseCsv, type CsvRecord } from '../csv';
import { tr } from '../i18n';
import type { RangeRun } from '../levora';
import { fillTable, type CopyTable } from '../table';
import type { Drawn } from './ranges';

export interface CompareElements {
    readonly table: HTMLTableElement;
    /** The nine cells of the summary: average tax rate, progressivity, redistribution × A, B, change. */
    readonly summary: readonly HTMLElement[];
    readonly sentence: HTMLElement;
    readonly chart: HTMLElement;
}

export interface CompareInputs {
    readonly revenue: string | null;
    readonly elasticity: string;
    readonly reformRevenue: string | null;
    readonly reformElasticity: string;
}

function header(): string[] {
    return [
        tr('Range'),
        tr('Income\n(won)'),
        tr('Tax A\n(won)'),
        tr('Tax B\n(won)'),
        tr('Change\n(won)'),
        tr('Tax rate change\n(percentage points)'),
        tr('Net income\nchange (%)'),
    ];
}

const summaryFields = ['average_tax_rate', 'progressivity_hppm', 'redistribution_hppm'];
const summarySuffixes = ['', '_reform', '_change'];

function showSummary(cells: readonly HTMLElement[], context: Context, first: CsvRecord | undefined): void {
    summaryFields.forEach((field, row) => {
        summarySuffixes.forEach((suffix, column) => {
            const value = first?.[field + suffix];
            const cell = cells[row * 3 + column];
            if (cell !== undefined) {
                cell.textContent =
                    value === undefined || value === ''
                        ? ''
                        : row === 0
                          ? percentText(Number(value), 2, context.notation)
                          : wholeText(value, context.notation);
            }
        });
    });
}

function runClause(run: RangeRun, context: Context): string {
    const first = context.notation.integer(run.first);
    const last = context.notation.integer(run.last);
    const one = run.first === run.last;
    const words = {
        more: one ? tr('range %1 pays more', first) : tr('ranges %1 to %2 pay more', first, last),
        less: one ? tr('range %1 pays less', first) : tr('ranges %1 to %2 pay less', first, last),
        same: one ? tr('range %1 pays the same', first) : tr('ranges %1 to %2 pay the same', first, last),
    };
    return words[run.move];
}

/** Who pays more and who less under B, as the engine's runs say; "" for none. */
export function whoPaysSentence(runs: readonly RangeRun[], context: Context): string {
    const only = runs.length === 1 ? runs[0] : undefined;
    if (only !== undefined) {
        return { more: tr('Every range pays more.'), less: tr('Every range pays less.'), same: tr("No range's tax changes.") }[only.move];
    }
    if (runs.length === 0) {
        return '';
    }
    const sentence = runs.map((run) => runClause(run, context)).join(tr(', ')) + tr('.');
    return sentence.charAt(0).toUpperCase() + sentence.slice(1);
}

function rowOf(row: CsvRecord, context: Context): { data: Record<string, string>; cells: { text: string; exceeds?: boolean }[] } {
    const change = row.net_income_change ?? '';
    return {
        data: { range: row.range ?? '', 'tax-change': row.tax_change ?? '', 'net-income-change': change },
        cells: [
            { text: row.range_name ?? '' },
            { text: wholeText(row.range_income, context.notation) },
            { text: wholeText(row.tax, context.notation), exceeds: isTrue(row.tax_exceeds_income) },
            { text: wholeText(row.tax_reform, context.notation), exceeds: isTrue(row.tax_exceeds_income_reform) },
            { text: wholeText(row.tax_change, context.notation) },
            { text: percentText(Number(row.tax_rate_change), 2, context.notation) },
            { text: change === '' ? '' : percentText(Number(change), 2, context.notation) },
        ],
    };
}

function copyOf(context: Context, rows: readonly CsvRecord[], title: string): CopyTable {
    const plain = (field: string | undefined, scale = 1): string =>
        field === undefined || field === '' ? '' : context.notation.plain(Number(field) * scale);
    return {
        title,
        header: ['', ...header().slice(1).map((text) => text.replace('\n', ' '))],
        rows: rows.map((row) => [
            row.range_name ?? '',
            plain(row.range_income),
            plain(row.tax),
            plain(row.tax_reform),
            plain(row.tax_change),
            plain(row.tax_rate_change, 100),
            plain(row.net_income_change, 100),
        ]),
    };
}

function drawChart(element: HTMLElement, context: Context, rows: readonly CsvRecord[], caption: string, width: number): SVGSVGElement {
    const data = {
        bars: rows.map((row) => ({
            range: Number(row.range),
            rangeName: row.range_name ?? '',
            income: Number(row.range_income),
            netIncomeChange: row.net_income_change === '' ? null : Number(row.net_income_change),
        })),
    };
    const svg = compareChart(data, compareChartText(caption), context.notation.whole, { width });
    element.replaceChildren(svg);
    return svg;
}

/** Draws the view for A and B (a null revenue: rejected, every part empty). */
export function drawCompare(elements: CompareElements, context: Context, inputs: CompareInputs, width: number): Drawn {
    const { revenue, elasticity, reformRevenue, reformElasticity } = inputs;
    const both = revenue !== null && reformRevenue !== null;
    const rows = both ? parseCsv(context.levora.compareDocument(revenue, elasticity, reformRevenue, reformElasticity, 'csv')) : [];
    fillTable(elements.table, {
        caption: tr('Tax of A and B by income range'),
        header: header(),
        rows: rows.map((row) => rowOf(row, context)),
    });
    showSummary(elements.summary, context, rows[0]);
    elements.sentence.textContent = both
        ? whoPaysSentence(context.levora.whoPays(revenue, elasticity, reformRevenue, reformElasticity), context)
        : '';
    if (!both) {
        elements.chart.replaceChildren();
        return { copy: null, svg: null };
    }
    const a = [context.notation.typed(revenue), elasticityText(elasticity, context.notation)];
    const b = [context.notation.typed(reformRevenue), elasticityText(reformElasticity, context.notation)];
    const caption = tr('A: %1 at %2 · B: %3 at %4', ...a, ...b);
    const title = tableTitle(context, [
        tr('Compare with B: revenue %1, elasticity %2', b[0] ?? '', b[1] ?? ''),
        revenueWords(context, revenue),
        tr('elasticity %1', a[1] ?? ''),
    ]);
    return { copy: () => copyOf(context, rows, title), svg: drawChart(elements.chart, context, rows, caption, width) };
}
