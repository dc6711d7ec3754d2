// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the module's CSV documents (RFC 4180: quoted fields may hold commas,
// doubled quotes and line breaks) into records keyed by the header's names.
// Every field stays the text levora-estimate wrote.

export type CsvRecord = Readonly<Record<string, string>>;

// A field at its start: quoted (a doubled quote inside stands for one; what
// follows the closing quote up to the next comma or line break is kept, an
// unclosed quote runs to the end of the text) or plain up to the next comma
// or line break.
const fieldPattern = /"((?:[^"]|"")*)(?:"([^,\r\n]*))?|([^,\r\n]*)/y;

/** Reads the field at `at` onto `row`; returns where the field ends. */
function readField(text: string, at: number, row: string[]): number {
    fieldPattern.lastIndex = at;
    const found = fieldPattern.exec(text);
    if (found === null) {
        row.push('');
        return at;
    }
    const [, quoted, afterQuote = '', plain] = found;
    row.push(plain ?? `${(quoted ?? '').replace(/""/g, '"')}${afterQuote}`);
    return fieldPattern.lastIndex;
}

/** The rows of a CSV text as lists of fields; a final line break ends the last row. */
export function parseCsvRows(text: string): string[][] {
    const rows: string[][] = [];
    let row: string[] = [];
    let at = 0;
    while (at < text.length) {
        at = readField(text, at, row);
        if (text[at] === ',') {
            at += 1;
            if (at === text.length) {
                row.push('');
                rows.push(row);
            }
            continue;
        }
        rows.push(row);
        row = [];
        at += text.startsWith('\r\n', at) ? 2 : 1;
    }
    return rows;
}

/** The records of a CSV text with a header line; a short row's missing fields read as "". */
export function parseCsv(text: string): CsvRecord[] {
    const [header, ...rows] = parseCsvRows(text);
    if (header === undefined) {
        return [];
    }
    return rows.map((fields) => {
        const record: Record<string, string> = {};
        header.forEach((name, i) => (record[name] = fields[i] ?? ''));
        return record;
    });
}
