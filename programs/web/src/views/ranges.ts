// SPDX-License-Identifier: GPL-3.0-or-later
// By income range: each range's income, the tax burden of one person in it
// and its own tax rate, the summary above them, the chart, and the line that
// names the ranges whose tax exceeds their income.

import { rangeChart } from '../charts/index';
import { rangeChartText } from '../chartTexts';
import { burdenText, elasticityText, isTrue, percentText, rateDecimals, wholeText } from '../cells';
import { type Context, revenueWords, tableTitle } from '../context';
import { parseCsv, type CsvRecord } from '../csv';
import { tr } from '../i18n';
import { fillTable, type CopyTable } from '../table';

export interface RangesElements {
    readonly table: HTMLTableElement;
    readonly averageTaxRate: HTMLElement;
    readonly progressivity: HTMLElement;
    readonly redistribution: HTMLElement;
    readonly taxExceeds: HTMLElement;
    readonly chart: HTMLElement;
}

export interface Drawn {
    /** The table as Copy gives it, made when asked for. */
    readonly copy: (() => CopyTable) | null;
    readonly svg: SVGSVGElement | null;
}

function header(): string[] {
    return [tr('Range'), tr('Income (won)'), tr('Tax burden (won)'), tr('Tax rate (%)')];
}

function copyOf(context: Context, rows: readonly CsvRecord[], title: string): CopyTable {
    const plain = (field: string | undefined): string => context.notation.plain(Number(field));
    return {
        title,
        header: ['', ...header().slice(1, 3), 'bound', header()[3] ?? ''],
        rows: rows.map((row) => [
            row.range_name ?? '',
            plain(row.range_income),
            plain(row.burden),
            row.bound ?? '',
            context.notation.plain(Number(row.tax_rate) * 100),
        ]),
    };
}

function showSummary(elements: RangesElements, context: Context, first: CsvRecord | undefined, decimals: number): void {
    elements.averageTaxRate.textContent =
        first === undefined ? '' : percentText(Number(first.average_tax_rate), decimals, context.notation);
    elements.progressivity.textContent = wholeText(first?.progressivity_hppm, context.notation);
    elements.redistribution.textContent = wholeText(first?.redistribution_hppm, context.notation);
}

function showTaxExceeds(element: HTMLElement, rows: readonly CsvRecord[]): void {
    const names = rows.filter((row) => isTrue(row.tax_exceeds_income)).map((row) => (row.range_name ?? '').trim());
    element.textContent =
        names.length === 0
            ? ''
            : tr(
                  'At this revenue and elasticity the tax exceeds the income in these income ranges, marked in the tables: %1. The model leaves reality there.',
                  names.join(tr('; ')),
              );
    element.hidden = names.length === 0;
}

function drawChart(elements: RangesElements, context: Context, rows: readonly CsvRecord[], caption: string, width: number): SVGSVGElement {
    const data = {
        bars: rows.map((row) => ({
            range: Number(row.range),
            rangeName: row.range_name ?? '',
            income: Number(row.range_income),
            taxRate: Number(row.tax_rate),
        })),
        averageTaxRate: Number(rows[0]?.average_tax_rate ?? 0),
    };
    const svg = rangeChart(data, rangeChartText(caption), context.notation.whole, { width });
    elements.chart.replaceChildren(svg);
    return svg;
}

/** Draws the view for A's revenue (null: rejected, every part empty) and elasticity. */
export function drawRanges(
    elements: RangesElements,
    context: Context,
    revenue: string | null,
    elasticity: string,
    width: number,
): Drawn {
    const rows = revenue === null ? [] : parseCsv(context.levora.tableDocument(revenue, elasticity, 'csv'));
    const decimals = rateDecimals(rows.flatMap((row) => [Number(row.tax_rate), Number(row.average_tax_rate)]));
    const shownElasticity = elasticityText(elasticity, context.notation);
    fillTable(elements.table, {
        caption: tr('Tax burden and tax rate by income range'),
        header: header(),
        rows: rows.map((row) => {
            const exceeds = isTrue(row.tax_exceeds_income);
            return {
                data: { range: row.range ?? '', burden: row.burden ?? '', bound: row.bound ?? '', 'tax-rate': row.tax_rate ?? '' },
                cells: [
                    { text: row.range_name ?? '', exceeds },
                    { text: wholeText(row.range_income, context.notation) },
                    { text: burdenText(row, context.notation), exceeds },
                    { text: percentText(Number(row.tax_rate), decimals, context.notation), exceeds },
                ],
            };
        }),
    });
    showSummary(elements, context, rows[0], decimals);
    showTaxExceeds(elements.taxExceeds, rows);
    if (revenue === null) {
        elements.chart.replaceChildren();
        return { copy: null, svg: null };
    }
    const caption = tr('Revenue %1, elasticity %2', context.notation.typed(revenue), shownElasticity);
    const title = tableTitle(context, [tr('By income range'), revenueWords(context, revenue), tr('elasticity %1', shownElasticity)]);
    return { copy: () => copyOf(context, rows, title), svg: drawChart(elements, context, rows, caption, width) };
}
