// SPDX-License-Identifier: GPL-3.0-or-later
// By elasticity: for the chosen range, the progressivity, the redistribution
// effect and the tax burden under each of the 19 elasticities, and their chart.

import type { Bound } from '../charts/types';
import { elasticityChart } from '../charts/index';
import { elasticityChartText } from '../chartTexts';
import { burdenText, elasticityText, isTrue, wholeText } from '../cells';
import { type Context, revenueWords, tableTitle } from '../context';
import { parseCsv, type CsvRecord } from '../csv';
import { tr } from '../i18n';
import { fillTable, type CopyTable } from '../table';
import type { Drawn } from './ranges';

export interface ElasticitiesElements {
    readonly table: HTMLTableElement;
    readonly chart: HTMLElement;
}

function header(): string[] {
    return [tr('Elasticity'), tr('Progressivity (hppm)'), tr('Redistribution effect (hppm)'), tr('Tax burden (won)')];
}

function copyOf(context: Context, rows: readonly CsvRecord[], title: string): CopyTable {
    const plain = (field: string | undefined): string => context.notation.plain(Number(field));
    return {
        title,
        header: [...header(), 'bound'],
        rows: rows.map((row) => [
            plain(row.elasticity),
            plain(row.progressivity_hppm),
            plain(row.redistribution_hppm),
            plain(row.burden),
            row.bound ?? '',
        ]),
    };
}

function drawChart(
    element: HTMLElement,
    context: Context,
    rows: readonly CsvRecord[],
    caption: string,
    width: number,
): SVGSVGElement {
    const data = {
        points: rows.map((row) => ({
            elasticity: Number(row.elasticity),
            progressivityHppm: Number(row.progressivity_hppm),
            redistributionHppm: Number(row.redistribution_hppm),
            burden: Number(row.burden),
            bound: (row.bound ?? '') as Bound,
        })),
    };
    const svg = elasticityChart(data, elasticityChartText(caption, rows[0]?.range_name ?? ''), context.notation.whole, {
        width,
    });
    element.replaceChildren(svg);
    return svg;
}

/** Draws the view for A's revenue (null: rejected) and the chosen range ("1".."25"). */
export function drawElasticities(
    elements: ElasticitiesElements,
    context: Context,
    revenue: string | null,
    range: string,
    width: number,
): Drawn {
    const rows = revenue === null ? [] : parseCsv(context.levora.byElasticityDocument(revenue, range, 'csv'));
    fillTable(elements.table, {
        caption: tr('Progressivity, redistribution and tax burden by elasticity'),
        header: header(),
        rows: rows.map((row) => {
            const exceeds = isTrue(row.tax_exceeds_income);
            return {
                data: { elasticity: row.elasticity ?? '', burden: row.burden ?? '', bound: row.bound ?? '' },
                cells: [
                    { text: elasticityText(row.elasticity ?? '', context.notation) },
                    { text: wholeText(row.progressivity_hppm, context.notation) },
                    { text: wholeText(row.redistribution_hppm, context.notation) },
                    { text: burdenText(row, context.notation), exceeds },
                ],
            };
        }),
    });
    if (revenue === null) {
        elements.chart.replaceChildren();
        return { copy: null, svg: null };
    }
    const rangeName = (rows[0]?.range_name ?? '').trim();
    const caption = tr('By elasticity at revenue %1', context.notation.typed(revenue));
    const title = tableTitle(context, [tr('By elasticity'), revenueWords(context, revenue), tr('range %1', rangeName)]);
    return { copy: () => copyOf(context, rows, title), svg: drawChart(elements.chart, context, rows, caption, width) };
}
