// SPDX-License-Identifier: GPL-3.0-or-later
//
// How the charts write their numbers: in the page's locale, rates and changes
// with about four significant digits (as Levora Distribution's charts do),
// won and hppm whole, axis ticks with as many decimals as their step needs.

import type { ChartFormat } from './types';

export interface NumberWriters {
    /// About four significant digits, never an exponent, at most six decimals.
    significant(value: number): string;
    whole(value: number): string;
    /// Exactly as many decimals as a tick step of `step` needs.
    tick(value: number, step: number): string;
    /// An elasticity: one decimal at most ("-0.4", "0").
    elasticity(value: number): string;
}

const significantDigits = 4;
const maxDecimals = 6;

// Building an Intl.NumberFormat costs far more than using one: the writers of
// a locale are made once, each count of decimals when first needed.
const writersByLocale = new Map<string, NumberWriters>();

export function numberWriters(format: ChartFormat): NumberWriters {
    const locale = format.resolvedOptions().locale;
    let writers = writersByLocale.get(locale);
    if (writers === undefined) {
        writers = makeWriters(locale);
        writersByLocale.set(locale, writers);
    }
    return writers;
}

/// The decimals that show `significantDigits` of the value, within 0..maxDecimals.
function significantDecimals(value: number): number {
    const magnitude = Math.abs(value);
    if (!(magnitude > 0) || !Number.isFinite(magnitude)) {
        return 0;
    }
    const leading = Math.floor(Math.log10(magnitude));
    return Math.min(maxDecimals, Math.max(0, significantDigits - 1 - leading));
}

/// The decimals a tick step of 1, 2 or 5 times a power of ten needs.
function stepDecimals(step: number): number {
    if (!(step > 0) || !Number.isFinite(step)) {
        return 0;
    }
    // The small slack keeps a step such as 0.30000000000000004 at one decimal.
    return Math.min(maxDecimals, Math.max(0, -Math.floor(Math.log10(step) + 1e-9)));
}

function makeWriters(locale: string): NumberWriters {
    const byDecimals: Intl.NumberFormat[] = [];
    const upTo = (decimals: number): Intl.NumberFormat => {
        let writer = byDecimals[decimals];
        if (writer === undefined) {
            writer = new Intl.NumberFormat(locale, { minimumFractionDigits: 0, maximumFractionDigits: decimals });
            byDecimals[decimals] = writer;
        }
        return writer;
    };
    const exactly: Intl.NumberFormat[] = [];
    const fixed = (decimals: number): Intl.NumberFormat => {
        let writer = exactly[decimals];
        if (writer === undefined) {
            writer = new Intl.NumberFormat(locale, {
                minimumFractionDigits: decimals,
                maximumFractionDigits: decimals,
            });
            exactly[decimals] = writer;
        }
        return writer;
    };
    // Adding zero turns -0 into 0, which would otherwise be written "-0".
    const write = (writer: Intl.NumberFormat, value: number): string => writer.format(value + 0);
    return {
        significant: (value) => write(upTo(significantDecimals(value)), value),
        whole: (value) => write(upTo(0), value),
        tick: (value, step) => write(fixed(stepDecimals(step)), value),
        elasticity: (value) => write(upTo(1), value),
    };
}
