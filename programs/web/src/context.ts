// SPDX-License-Identifier: GPL-3.0-or-later
// What every view is drawn with: the module, the page's notation, and the
// inputs as the module takes them (a rejected revenue is null).

import type { Levora, View } from './levora';
import type { Notation } from './numbers';
import { tr } from './i18n';

export interface Context {
    readonly levora: Levora;
    readonly notation: Notation;
}

export interface Inputs {
    /** A's rounded revenue in fixed notation; null when rejected. */
    readonly revenue: string | null;
    readonly elasticity: string;
    readonly range: string;
    readonly reformRevenue: string | null;
    readonly reformElasticity: string;
}

/** A drawn view's text alternative-bearing chart and its copy, or nothing for a view with no chart. */
export interface ChartSlot {
    svg: SVGSVGElement | null;
}

export const views: readonly View[] = ['ranges', 'elasticities', 'grid', 'compare'];

/** A table's title line, as Levora Distribution's Copy writes it. */
export function tableTitle(context: Context, parts: readonly string[]): string {
    return [`Levora ${context.levora.version}`, ...parts].join(tr(' · '));
}

/** "revenue 100" etc. for a title, the revenue in the page's notation. */
export function revenueWords(context: Context, revenue: string): string {
    return tr('revenue %1', context.notation.typed(revenue));
}
