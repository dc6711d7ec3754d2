// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the cells, from the CSV's fields, as Levora Distribution shows
// them: burdens in whole won with "<" or ">" at the bounds, rates in percent
// with enough decimals, hppm and won whole.

import type { Notation } from './numbers';

const boundSigns: Readonly<Record<string, string>> = { upper: '<', lower: '>' };

/** The burden as the tables show it ("<67", ">7,782"). */
export function burdenText(row: { readonly burden?: string | number; readonly bound?: string }, notation: Notation): string {
    return (boundSigns[row.bound ?? ''] ?? '') + notation.integer(Number(row.burden));
}

/**
 * Enough decimals that the largest rate shows three significant digits: a
 * tiny revenue gives rates of millionths of a percent.
 */
export function rateDecimals(rates: readonly number[]): number {
    const largest = Math.max(...rates.map(Math.abs));
    if (!(largest > 0) || !Number.isFinite(largest)) {
        return 2;
    }
    const magnitude = Math.floor(Math.log10(largest * 100));
    return Math.min(Math.max(2 - magnitude, 2), 12);
}

/** A share (0.026) in percent with `decimals` decimals ("2.60"); a change that rounds to zero has no sign. */
export function percentText(share: number, decimals: number, notation: Notation): string {
    const shown = share * 100;
    return notation.decimals(Math.abs(shown) < 0.5 * 10 ** -decimals ? 0 : shown, decimals);
}

/** A whole number of a CSV field ("1124", "-7431"). */
export function wholeText(field: string | undefined, notation: Notation): string {
    return field === undefined || field === '' ? '' : notation.integer(Number(field));
}

/** An elasticity's text ("-0.4") in the page's notation ("-0,4"). */
export function elasticityText(text: string, notation: Notation): string {
    return notation.shortest(Number(text));
}

/** Whether the CSV's boolean field is true ("TRUE"). */
export function isTrue(field: string | undefined): boolean {
    return field === 'TRUE';
}
