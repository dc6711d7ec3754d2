// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the charts' sentences are made of: percentages from fractions, the
// lowest and highest of a measure, a range in words.

import type { NumberWriters } from './numbers';
import type { RangeWords } from './types';

export function percent(fraction: number): number {
    return fraction * 100;
}

/// The first item with the lowest and the first with the highest measure;
/// undefined when there are none.
export function extremes<T>(items: readonly T[], measure: (item: T) => number): { low: T; high: T } | undefined {
    let low = items[0];
    let high = items[0];
    if (low === undefined || high === undefined) {
        return undefined;
    }
    for (const item of items) {
        if (measure(item) < measure(low)) {
            low = item;
        }
        if (measure(item) > measure(high)) {
            high = item;
        }
    }
    return { low, high };
}

export function rangeWords(range: { rangeName: string; income: number }, writers: NumberWriters): RangeWords {
    return { rangeName: range.rangeName.replace(/\s+/g, ' ').trim(), income: writers.whole(range.income) };
}
