// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the module's CSV documents (RFC 4180: quoted fields may hold commas,
// doubled quotes and line breaks) into records keyed by the header's names.
// Every field stays the text levora-estimate wrote.

export type CsvRecord = Readonly<Record<string, string>>;

/** The rows of a CSV text as lists of fields; a final line break ends the last row. */
export function parseCsvRows(text: string): string[][] {
    const rows: string[][] = [];
    let row: string[] = [];
    let field = '';
    let quoted = false;
    let i = 0;
    const endField = (): void => {
        row.push(field);
        field = '';
    };
    while (i < text.length) {
        const c = text[i];
        if (quoted) {
            if (c === '"' && text[i + 1] === '"') {
                field += '"';
                i += 2;
                continue;
            }
            if (c === '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c === '"' && field === '') {
            quoted = true;
        } else if (c === ',') {
            endField();
        } else if (c === '\n' || c === '\r') {
            endField();
            rows.push(row);
            row = [];
            if (c === '\r' && text[i + 1] === '\n') {
                i += 1;
            }
        } else {
            field += c;
        }
        i += 1;
    }
    if (field !== '' || row.length > 0) {
        endField();
        rows.push(row);
    }
    return rows;
}

/** The records of a CSV text with a header line; a short row's missing fields read as "". */
export function parseCsv(text: string): CsvRecord[] {
    const [header, ...rows] = parseCsvRows(text);
    if (header === undefined) {
        return [];
    }
    return rows.map((fields) => Object.fromEntries(header.map((name, i) => [name, fields[i] ?? ''])));
}
