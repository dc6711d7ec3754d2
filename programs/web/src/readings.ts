// SPDX-License-Identifier: GPL-3.0-or-later
// A typed revenue read as Levora Distribution's revenue box reads it, and the
// reason for a rejection in the window's words.

import { tr } from './i18n';
import type { Levora, RevenueReading } from './levora';
import type { Notation } from './numbers';

export function readTyped(levora: Levora, notation: Notation, typed: string): RevenueReading {
    return levora.readRevenue(typed, notation.separators.decimal, notation.separators.group);
}

/** Why a revenue was rejected; "" when it was accepted. */
export function verdictText(reading: RevenueReading, typed: string, notation: Notation): string {
    switch (reading.verdict) {
        case 'ok':
            return '';
        case 'not_a_number':
            return typed.trim() === '' ? tr('Type a revenue: the box is empty.') : tr('The revenue is not a number.');
        case 'zero':
            return tr('The revenue rounds to zero at four decimals; a zero revenue cannot be estimated.');
        case 'too_large':
            return tr('The revenue is too large: its size may be at most %1.', notation.typed(reading.largest));
        default:
            return tr('The revenue cannot be estimated.');
    }
}
