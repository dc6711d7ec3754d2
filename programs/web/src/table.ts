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

function bodyRow(source: Row, note: string): HTMLTableRowElement {
    const row = document.createElement('tr');
    for (const [name, value] of Object.entries(source.data ?? {})) {
        row.setAttribute(`data-${name}`, value);
    }
    source.cells.forEach((cell, i) => {
        const element = document.createElement(i === 0 ? 'th' : 'td');
        if (i === 0) {
            (element as HTMLTableCellElement).scope = 'row';
        }
        element.textContent = cell.text;
        if (cell.exceeds === true) {
            element.className = 'exceeds';
            element.title = note;
            const mark = document.createElement('span');
            mark.className = 'exceeds-mark';
            mark.textContent = ' !';
            mark.setAttribute('aria-label', note);
            mark.setAttribute('role', 'img');
            element.append(mark);
        }
        row.append(element);
    });
    return row;
}

/** Shows `content` in `table`, replacing what it showed; no rows for a view with nothing to show. */
export function fillTable(table: HTMLTableElement, content: TableContent): void {
    const caption = document.createElement('caption');
    caption.textContent = content.caption;
    const head = document.createElement('thead');
    head.append(headerRow(content.header));
    const body = document.createElement('tbody');
    const note = exceedsNote();
    body.append(...content.rows.map((row) => bodyRow(row, note)));
    table.replaceChildren(caption, head, body);
    // The scrolling box around a table is a tab stop, named as its table.
    const box = table.parentElement;
    if (box?.getAttribute('role') === 'region') {
        box.setAttribute('aria-label', content.caption);
    }
}
