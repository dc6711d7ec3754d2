// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and Download: the current table on the clipboard as text and HTML
// under its title line, as Levora Distribution's Edit > Copy puts it; the
// matching levora-estimate document or a chart as a file.

import type { CopyTable } from './table';

// A tab or a line break inside a cell would split it in a spreadsheet.
const oneLine = (text: string): string => text.replace(/\r\n|[\t\n\r]/g, ' ');

const escaped = (text: string): string =>
    oneLine(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

/** Tab-separated lines under the title line. */
export function tableText(table: CopyTable): string {
    const lines = [[table.title], table.header, ...table.rows];
    return lines.map((line) => line.map(oneLine).join('\t') + '\n').join('');
}

/** An HTML table whose first row is the title (spreadsheets paste a row as cells, and some drop a caption). */
export function tableHtml(table: CopyTable): string {
    const cells = (tag: string, line: readonly string[], rowHeader: boolean): string =>
        line.map((text, i) => `<${rowHeader && i === 0 ? 'th' : tag}>${escaped(text)}</${rowHeader && i === 0 ? 'th' : tag}>`).join('');
    const rowHeaders = table.header[0] === '';
    const body = table.rows.map((row) => `<tr>${cells('td', row, rowHeaders)}</tr>\n`).join('');
    return (
        `<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>${escaped(table.title)}</title></head>\n` +
        `<body>\n<table>\n<thead>\n<tr><th>${escaped(table.title)}</th></tr>\n<tr>${cells('th', table.header, false)}</tr>\n</thead>\n` +
        `<tbody>\n${body}</tbody>\n</table>\n</body></html>\n`
    );
}

/** Puts the table on the clipboard as text and HTML; rejects where the browser refuses. */
export async function copyTable(table: CopyTable): Promise<void> {
    const text = tableText(table);
    if (typeof ClipboardItem === 'function' && navigator.clipboard?.write !== undefined) {
        const item = new ClipboardItem({
            'text/plain': new Blob([text], { type: 'text/plain' }),
            'text/html': new Blob([tableHtml(table)], { type: 'text/html' }),
        });
        await navigator.clipboard.write([item]);
        return;
    }
    await navigator.clipboard.writeText(text);
}

export async function copyText(text: string): Promise<void> {
    await navigator.clipboard.writeText(text);
}

/** Offers `content` as a file named `name`. */
export function download(name: string, content: string, type: string): void {
    const url = URL.createObjectURL(new Blob([content], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

/** The file names Levora Distribution's export suggests. */
export const tableFileNames = {
    ranges: 'levora-by-income-range',
    elasticities: 'levora-by-elasticity',
    grid: 'levora-all-ranges',
    compare: 'levora-compare',
} as const;

export const chartFileNames = {
    ranges: 'levora-tax-rates',
    elasticities: 'levora-progressivity',
    compare: 'levora-net-income-change',
} as const;
