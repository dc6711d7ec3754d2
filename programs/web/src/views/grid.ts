// SPDX-License-Identifier: GPL-3.0-or-later
// All ranges and elasticities: the 25 × 19 tax burdens of one person, one row
// per income range and one column per elasticity.

import { burdenText, elasticityText } from '../cells';
import { type Context, revenueWords, tableTitle } from '../context';
import { tr } from '../i18n';
import { gridBounds, type GridCells } from '../levora';
import { fillTable, type CopyTable, type Row } from '../table';
import type { Drawn } from './ranges';

/** One cell of the grid, out of the module's numbers. */
interface GridCell {
    readonly burden: number;
    readonly bound: string;
    readonly exceeds: boolean;
}

/** The grid's cells (elasticity by elasticity, each every range) regrouped by range. */
function byRange(cells: GridCells, rangeCount: number): GridCell[][] {
    const ranges: GridCell[][] = Array.from({ length: rangeCount }, () => []);
    for (let at = 0; at + 2 < cells.length; at += 3) {
        ranges[(at / 3) % rangeCount]?.push({
            burden: cells[at] ?? 0,
            bound: gridBounds[cells[at + 1] ?? 0] ?? '',
            exceeds: cells[at + 2] === 1,
        });
    }
    return ranges;
}

function copyOf(context: Context, ranges: readonly GridCell[][], title: string): CopyTable {
    const { levora, notation } = context;
    return {
        title,
        header: ['', 'bound', ...levora.elasticityNames.map((e) => notation.plain(Number(e)))],
        rows: ranges.map((cells, i) => [
            levora.rangeNames[i] ?? '',
            cells.find((cell) => cell.bound !== '')?.bound ?? '',
            ...cells.map((cell) => notation.plain(cell.burden)),
        ]),
    };
}

/** Draws the grid for A's revenue (null: rejected, no rows). */
export function drawGrid(table: HTMLTableElement, context: Context, revenue: string | null): Drawn {
    const { levora, notation } = context;
    const ranges = revenue === null ? [] : byRange(levora.gridCells(revenue), levora.rangeNames.length);
    const rows: Row[] = ranges.map((cells, i) => ({
        data: { range: String(i + 1) },
        cells: [
            { text: levora.rangeNames[i] ?? '' },
            ...cells.map((cell) => ({ text: burdenText(cell, notation), exceeds: cell.exceeds })),
        ],
    }));
    fillTable(table, {
        caption: tr(
            'Tax burden of one person (won), by income range (rows) and elasticity (columns). A marked cell is one where the tax exceeds the income.',
        ),
        header: [tr('Range'), ...levora.elasticityNames.map((e) => elasticityText(e, notation))],
        rows,
    });
    if (revenue === null) {
        return { copy: null, svg: null };
    }
    const title = tableTitle(context, [
        tr('All ranges and elasticities: tax burden of one person (won) by income range (rows) and elasticity (columns)'),
        revenueWords(context, revenue),
    ]);
    return { copy: () => copyOf(context, ranges, title), svg: null };
}
