// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a view's <table> (caption, one header row, body rows whose first cell
// heads its row) and keeps what Copy puts on the clipboard beside it.

import { tr } from './i18n';

export interface Cell {
    readonly text: string;
    /** Where the range's tax exceeds its income: the cell is marked. */
    readonly exceeds?: boolean;
}

export interface Row {
    readonly cells: readonly Cell[];
    /** data-* attributes of the row, by their names without "data-". */
    readonly data?: Readonly<Record<string, string>>;
}

/** A table as Copy gives it: numbers plain, in the page's locale, a burden's bound a column of its own. */
export interface CopyTable {
    readonly title: string;
    readonly header: readonly string[];
    readonly rows: readonly (readonly string[])[];
}

export interface TableContent {
    readonly caption: string;
    readonly header: readonly string[];
    readonly rows: readonly Row[];
}

const exceedsNote = (): string => tr('The tax exceeds the income here: the model leaves reality.');

function headerRow(header: readonly string[]): HTMLTableRowElement {
    const row = document.createElement('tr');
    for (const text of header) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = text;
        row.append(cell);
    }
    return row;
}

// What each cell shows, so that an edit rewrites only the cells it changes.
const shownCells = new WeakMap<HTMLTableCellElement, string>();

function fillCell(element: HTMLTableCellElement, cell: Cell, note: string): void {
    const exceeds = cell.exceeds === true;
    const shown = `${exceeds ? '!' : ' '}${note}|${cell.text}`;
    if (shownCells.get(element) === shown) {
        return;
    }
    shownCells.set(element, shown);
    element.textContent = cell.text;
    if (!exceeds) {
        element.removeAttribute('class');
        element.removeAttribute('title');
        return;
    }
    element.className = 'exceeds';
    element.title = note;
    const mark = document.createElement('span');
    mark.className = 'exceeds-mark';
    mark.textContent = ' !';
    mark.setAttribute('aria-label', note);
    mark.setAttribute('role', 'img');
    element.append(mark);
}

function newRow(width: number): HTMLTableRowElement {
    const row = document.createElement('tr');
    for (let i = 0; i < width; i += 1) {
        const cell = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0) {
            (cell as HTMLTableCellElement).scope = 'row';
        }
        row.append(cell);
    }
    return row;
}

// Body rows are changed in place where their count and width stay, so that
// an edit changes texts rather than building the table anew.
function fillRow(row: HTMLTableRowElement, source: Row, note: string): void {
    for (const [name, value] of Object.entries(source.data ?? {})) {
        if (row.getAttribute(`data-${name}`) !== value) {
            row.setAttribute(`data-${name}`, value);
        }
    }
    source.cells.forEach((cell, i) => {
        const element = row.cells[i];
        if (element !== undefined) {
            fillCell(element, cell, note);
        }
    });
}

/** Shows `content` in `table`, replacing what it showed; no rows for a view with nothing to show. */
export function fillTable(table: HTMLTableElement, content: TableContent): void {
    const width = content.header.length;
    const body = table.tBodies[0];
    const reusable = body !== undefined && [...body.rows].every((row) => row.cells.length === width);
    if (!reusable || table.caption?.textContent !== content.caption || table.tHead?.textContent !== content.header.join('')) {
        const caption = document.createElement('caption');
        caption.textContent = content.caption;
        const head = document.createElement('thead');
        head.append(headerRow(content.header));
        table.replaceChildren(caption, head, document.createElement('tbody'));
    }
    const rows = table.tBodies[0] as HTMLTableSectionElement;
    while (rows.rows.length > content.rows.length) {
        rows.deleteRow(-1);
    }
    while (rows.rows.length < content.rows.length) {
        rows.append(newRow(width));
    }
    const note = exceedsNote();
    content.rows.forEach((source, i) => fillRow(rows.rows[i] as HTMLTableRowElement, source, note));
    // The scrolling box around a table is a tab stop, named as its table.
    const box = table.parentElement;
    if (box?.getAttribute('role') === 'region') {
        box.setAttribute('aria-label', content.caption);
    }
}
