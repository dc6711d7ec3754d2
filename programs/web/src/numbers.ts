// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in the page language's notation. The cells' values come from the
// module's CSV texts; this only lays them out (grouping, decimal separator,
// a fixed count of decimals), as Levora Distribution lays out its cells.

export interface Separators {
    readonly decimal: string;
    readonly group: string;
}

// Making a number format is costly (the browser loads the locale's data):
// each is made once for its locale and options.
const formats = new Map<string, Intl.NumberFormat>();

function numberFormat(locale: string, options: Intl.NumberFormatOptions): Intl.NumberFormat {
    const key = `${locale}|${JSON.stringify(options)}`;
    let format = formats.get(key);
    if (format === undefined) {
        format = new Intl.NumberFormat(locale, options);
        formats.set(key, format);
    }
    return format;
}

export class Notation {
    readonly locale: string;
    readonly separators: Separators;
    readonly whole: Intl.NumberFormat;

    constructor(locale: string) {
        this.whole = numberFormat(locale, { maximumFractionDigits: 0 });
        this.locale = this.whole.resolvedOptions().locale;
        this.separators = separatorsOf(this.locale);
    }

    /** A whole number ("7,782"); -0 shows as "0". */
    integer(value: number): string {
        return this.whole.format(Math.round(value) + 0);
    }

    /** A number with exactly `decimals` decimals ("4.51"). */
    decimals(value: number, decimals: number): string {
        return numberFormat(this.locale, { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
    }

    /** A number with the digits its shortest text needs ("0.3", "-0.4", "100.5"). */
    shortest(value: number): string {
        return numberFormat(this.locale, { maximumFractionDigits: 20 }).format(value);
    }

    /** A number for a spreadsheet in this locale: all its digits, no grouping, no exponent. */
    plain(value: number): string {
        return fixedText(value).replace('.', this.separators.decimal);
    }

    /**
     * A revenue in fixed notation ("1234.5") as a user of this locale types
     * it ("1234,5"), without grouping, so that reading it back gives it again.
     */
    typed(fixed: string): string {
        return fixed.replace('.', this.separators.decimal);
    }
}

/** The decimal and group separators of a locale, as Intl writes its numbers. */
export function separatorsOf(locale: string): Separators {
    const parts = numberFormat(locale, { useGrouping: true }).formatToParts(1234567.5);
    return {
        decimal: parts.find((part) => part.type === 'decimal')?.value ?? '.',
        group: parts.find((part) => part.type === 'group')?.value ?? '',
    };
}

/** A number's shortest digits without an exponent ("0.0000015" rather than "1.5e-6"); -0 is "0". */
export function fixedText(value: number): string {
    const text = String(value + 0);
    const match = /^(-?)(\d)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
    if (match === null) {
        return text;
    }
    const [, sign, lead, rest = '', power] = match;
    const digits = lead + rest;
    const point = 1 + Number(power);
    if (point <= 0) {
        return `${sign}0.${'0'.repeat(-point)}${digits}`;
    }
    return `${sign}${digits.padEnd(point, '0')}`;
}
