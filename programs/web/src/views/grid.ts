// SPDX-License-Identifier: GPL-3.0-or-later
// All ranges and elasticities: the 25 × 19 tax burdens of one person, one row
// per income range and one column per elasticity.

import { burdenText, elasticityText, isTrue } from '../cells';
import { type Context, revenueWords, tableTitle } from '../context';
import { parseCsv, type CsvRecord } from '../csv';
import { tr } from '../i18n';
import { fillTable, type CopyTable, type Row } from '../table';
import type { Drawn } from './ranges';

/** The grid's rows (elasticity by elasticity, each every range) regrouped by range. */
function byRange(records: readonly CsvRecord[]): Map<string, CsvRecord[]> {
    const ranges = new Map<string, CsvRecord[]>();
    for (const record of records) {
        const key = record.range ?? '';
        const row = ranges.get(key);
        if (row === undefined) {
            ranges.set(key, [record]);
        } else {
            row.push(record);
        }
    }
    return ranges;
}

function copyOf(context: Context, ranges: Map<string, CsvRecord[]>, elasticities: readonly string[], title: string): CopyTable {
    const plain = (field: string | undefined): string => context.notation.plain(Number(field));
    return {
        title,
        header: ['', 'bound', ...elasticities.map((e) => plain(e))],
        rows: [...ranges.values()].map((cells) => [
            cells[0]?.range_name ?? '',
            cells.find((cell) => cell.bound !== '')?.bound ?? '',
            ...cells.map((cell) => plain(cell.burden)),
        ]),
    };
}

/** Draws the grid for A's revenue (null: rejected, no rows). */
export function drawGrid(table: HTMLTableElement, context: Context, revenue: string | null): Drawn {
    const records = revenue === null ? [] : parseCsv(context.levora.gridDocument(revenue, 'csv'));
    const ranges = byRange(records);
    const elasticities = context.levora.elasticityNames;
    const rows: Row[] = [...ranges.entries()].map(([range, cells]) => ({
        data: { range },
        cells: [
            { text: cells[0]?.range_name ?? '' },
            ...cells.map((cell) => ({ text: burdenText(cell, context.notation), exceeds: isTrue(cell.tax_exceeds_income) })),
        ],
    }));
    fillTable(table, {
        caption: tr(
            'Tax burden of one person (won), by income range (rows) and elasticity (columns). A marked cell is one where the tax exceeds the income.',
        ),
        header: [tr('Range'), ...elasticities.map((e) => elasticityText(e, context.notation))],
        rows,
    });
    if (revenue === null) {
        return { copy: null, svg: null };
    }
    const title = tableTitle(context, [
        tr('All ranges and elasticities: tax burden of one person (won) by income range (rows) and elasticity (columns)'),
        revenueWords(context, revenue),
    ]);
    return { copy: copyOf(context, ranges, elasticities, title), svg: null };
}
