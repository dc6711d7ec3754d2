// SPDX-License-Identifier: GPL-3.0-or-later
// The page's state, in one place and in the address, and every view drawn
// from it. An edit redraws only the views its input drives: each view keeps
// the key of the inputs it was drawn for.

import { addressMessage, addressOf, readAddress, type Scenario } from './address';
import { elasticityText } from './cells';
import type { Context } from './context';
import type { Elements } from './elements';
import { currentLanguage, tr } from './i18n';
import type { Levora, RevenueReading, View } from './levora';
import { Notation } from './numbers';
import { readTyped, verdictText } from './readings';
import type { CopyTable } from './table';
import { drawCompare } from './views/compare';
import { drawElasticities } from './views/elasticities';
import { drawGrid } from './views/grid';
import { drawRanges, type Drawn } from './views/ranges';

export interface PageState {
    revenueText: string;
    elasticity: string;
    range: string;
    view: View;
    reformRevenueText: string;
    reformElasticity: string;
}

interface Shown {
    key: string;
    drawn: Drawn;
}

/**
 * A chart's width: beside its table where the page is wide (the table takes
 * `tableWidth`), under it where narrow.
 */
function chartWidth(viewsWidth: number, tableWidth: number): number {
    const besideTable = 960;
    return viewsWidth < besideTable ? Math.max(viewsWidth - 40, 240) : Math.min(viewsWidth - tableWidth, 760);
}

// What each view's table takes beside its chart, its margins included.
const tableWidths = { ranges: 540, elasticities: 660, compare: 660 } as const;

export class Page {
    readonly state: PageState;
    private context: Context;
    private readonly shown = new Map<View, Shown>();
    private reading: RevenueReading;
    private reformReading: RevenueReading;
    private pending: (() => void)[] = [];
    private timer: ReturnType<typeof setTimeout> | undefined;
    private frame = 0;

    constructor(
        readonly levora: Levora,
        readonly elements: Elements,
        locale: string,
        search: string,
    ) {
        this.context = { levora, notation: new Notation(locale) };
        const address = readAddress(search, levora);
        const notation = this.context.notation;
        this.state = {
            revenueText: notation.typed(address.scenario.revenue),
            elasticity: address.scenario.elasticity,
            range: address.scenario.range,
            view: address.scenario.view,
            reformRevenueText: notation.typed(address.scenario.reformRevenue),
            reformElasticity: address.scenario.reformElasticity,
        };
        this.elements.addressMessage.textContent = addressMessage(address.problems);
        this.reading = readTyped(levora, notation, this.state.revenueText);
        this.reformReading = readTyped(levora, notation, this.state.reformRevenueText);
    }

    get notation(): Notation {
        return this.context.notation;
    }

    /** A new notation (the page's language changed): typed revenues follow it, every view is drawn again. */
    setLocale(locale: string): void {
        const next = new Notation(locale);
        if (next.locale === this.notation.locale) {
            return;
        }
        const retyped = (typed: string, reading: RevenueReading): string =>
            reading.revenue === null ? typed : next.typed(reading.revenue);
        this.state.revenueText = retyped(this.state.revenueText, this.reading);
        this.state.reformRevenueText = retyped(this.state.reformRevenueText, this.reformReading);
        this.context = { levora: this.levora, notation: next };
        this.shown.clear();
    }

    /** Reads both revenues again and draws what changed. */
    update(): void {
        // The views' width is read before anything is written, so that the
        // browser lays the page out for it at most once, not after each change.
        const viewsWidth = this.elements.views.clientWidth;
        this.reading = readTyped(this.levora, this.notation, this.state.revenueText);
        this.reformReading = readTyped(this.levora, this.notation, this.state.reformRevenueText);
        this.showMessages();
        this.drawViews(viewsWidth);
    }

    /** The scenario into the page's address: a same-document navigation, which costs the browser a while. */
    private writeAddress(): void {
        const address = addressOf(this.scenario());
        if (address !== location.search) {
            history.replaceState(null, '', address);
        }
    }

    /** The scenario as the address and Copy as command give it. */
    scenario(): Scenario {
        return {
            revenue: this.reading.revenue ?? this.state.revenueText,
            elasticity: this.state.elasticity,
            range: this.state.range,
            view: this.state.view,
            reformRevenue: this.reformReading.revenue ?? this.state.reformRevenueText,
            reformElasticity: this.state.reformElasticity,
        };
    }

    /** The shown view's table as Copy gives it; null where the view shows nothing. */
    copyTable(): CopyTable | null {
        return this.shown.get(this.state.view)?.drawn.copy?.() ?? null;
    }

    chart(): SVGSVGElement | null {
        return this.shown.get(this.state.view)?.drawn.svg ?? null;
    }

    revenues(): { revenue: string | null; reformRevenue: string | null } {
        return { revenue: this.reading.revenue, reformRevenue: this.reformReading.revenue };
    }

    private showMessages(): void {
        const { elements, notation } = this;
        const accepted = this.reading.revenue;
        elements.inputMessage.textContent = verdictText(this.reading, this.state.revenueText, notation);
        elements.revenueUsed.textContent = accepted === null ? '' : tr('Revenue used: %1', notation.typed(accepted));
        elements.compareMessage.textContent = this.compareMessage();
    }

    private compareMessage(): string {
        const a = verdictText(this.reading, this.state.revenueText, this.notation);
        const b = verdictText(this.reformReading, this.state.reformRevenueText, this.notation);
        if (a !== '') {
            return tr('Baseline A: %1', a);
        }
        return b === '' ? '' : tr('Reform B: %1', b);
    }

    private draw(view: View, key: string, drawView: () => Drawn): void {
        const fullKey = `${currentLanguage()}|${this.notation.locale}|${key}`;
        if (this.shown.get(view)?.key !== fullKey) {
            this.shown.set(view, { key: fullKey, drawn: drawView() });
        }
    }

    /**
     * Draws the shown view at once, and draws the others and then writes the
     * address in the tasks after the next frame, one a task, so that an edit
     * paints within a frame; the views region is aria-busy until every view
     * and the address are up to date. A view shown before its turn is drawn
     * as it is shown (update draws the shown view).
     */
    private drawViews(viewsWidth: number): void {
        const jobs = this.drawJobs(viewsWidth);
        jobs.get(this.state.view)?.();
        const others = [...jobs].filter(([view]) => view !== this.state.view).map(([, job]) => job);
        // The address follows the views, so that its cost delays none of them.
        this.pending = [...others, () => this.writeAddress()];
        this.elements.views.setAttribute('aria-busy', String(this.pending.length > 0));
        // The others wait for the frame that shows the view in sight.
        clearTimeout(this.timer);
        this.timer = undefined;
        cancelAnimationFrame(this.frame);
        this.frame = requestAnimationFrame(() => {
            this.timer = setTimeout(() => {
                this.timer = undefined;
                this.scheduleNext();
            }, 0);
        });
    }

    private scheduleNext(): void {
        if (this.timer !== undefined || this.pending.length === 0) {
            return;
        }
        this.timer = setTimeout(() => {
            this.timer = undefined;
            this.pending.shift()?.();
            if (this.pending.length === 0) {
                this.elements.views.setAttribute('aria-busy', 'false');
            }
            this.scheduleNext();
        }, 0);
    }

    private drawJobs(viewsWidth: number): Map<View, () => void> {
        const { elements, context, state } = this;
        const revenue = this.reading.revenue;
        const reformRevenue = this.reformReading.revenue;
        const width = (view: keyof typeof tableWidths): number => chartWidth(viewsWidth, tableWidths[view]);
        const compare = { revenue, elasticity: state.elasticity, reformRevenue, reformElasticity: state.reformElasticity };
        return new Map<View, () => void>([
            ['ranges', () => this.draw('ranges', `${revenue}|${state.elasticity}|${width('ranges')}`, () => drawRanges(elements.ranges, context, revenue, state.elasticity, width('ranges')))],
            ['elasticities', () => this.draw('elasticities', `${revenue}|${state.range}|${width('elasticities')}`, () => drawElasticities(elements.elasticities, context, revenue, state.range, width('elasticities')))],
            ['grid', () => this.draw('grid', `${revenue}`, () => drawGrid(elements.grid, context, revenue))],
            ['compare', () => this.draw('compare', `${revenue}|${state.elasticity}|${reformRevenue}|${state.reformElasticity}|${width('compare')}`, () => drawCompare(elements.compare, context, compare, width('compare')))],
        ]);
    }

    /** The choices of the three lists, their texts in the page's notation. */
    fillLists(): void {
        const { elements, levora, notation } = this;
        const fill = (select: HTMLSelectElement, values: readonly string[], text: (value: string, i: number) => string, chosen: string): void => {
            select.replaceChildren(
                ...values.map((value, i) => {
                    const option = document.createElement('option');
                    option.value = value;
                    option.textContent = text(value, i);
                    return option;
                }),
            );
            select.value = chosen;
        };
        const elasticity = (value: string): string => elasticityText(value, notation);
        fill(elements.elasticity, levora.elasticityNames, elasticity, this.state.elasticity);
        fill(elements.reformElasticity, levora.elasticityNames, elasticity, this.state.reformElasticity);
        const ranges = levora.rangeNames.map((_, i) => String(i + 1));
        fill(elements.range, ranges, (_, i) => `${i + 1}: ${(levora.rangeNames[i] ?? '').trim()}`, this.state.range);
    }
}
