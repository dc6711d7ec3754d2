// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario in the page's address, so that a link reproduces what its
// sender saw: ?revenue=…&elasticity=…&range=…&view=…&reform-revenue=…&reform-elasticity=…,
// revenues in Levora's fixed notation. An address that cannot be read whole
// gives the first inputs and says what was wrong.

import { tr } from './i18n';
import type { Levora, View } from './levora';
import { views } from './context';

export interface Scenario {
    /** Revenues in fixed notation ("100.5"); a rejected one as it was typed. */
    readonly revenue: string;
    readonly elasticity: string;
    readonly range: string;
    readonly view: View;
    readonly reformRevenue: string;
    readonly reformElasticity: string;
}

export const firstScenario: Scenario = {
    revenue: '100',
    elasticity: '0.3',
    range: '9',
    view: 'ranges',
    reformRevenue: '100',
    reformElasticity: '-0.4',
};

export interface AddressReading {
    readonly scenario: Scenario;
    /** What was wrong, one text a parameter; empty for a good address. */
    readonly problems: readonly string[];
}

type Reader = (text: string) => string | null;

function revenueReader(levora: Levora): Reader {
    return (text) => {
        const reading = levora.readRevenue(text, '.', '');
        return reading.verdict === 'ok' ? reading.revenue : null;
    };
}

/** The list text whose value `text` is, as levora-estimate reads an elasticity ("0.50", ".5"). */
function elasticityReader(levora: Levora): Reader {
    return (text) =>
        /^-?(\d+\.?\d*|\.\d+)$/.test(text) ? (levora.elasticityNames.find((name) => Number(name) === Number(text)) ?? null) : null;
}

const readRange: Reader = (text) => (/^\d{1,2}$/.test(text) && Number(text) >= 1 && Number(text) <= 25 ? String(Number(text)) : null);
const readView: Reader = (text) => ((views as readonly string[]).includes(text) ? text : null);

/** Reads `search` ("?revenue=…"); parameters not given keep the first inputs, B's revenue A's. */
export function readAddress(search: string, levora: Levora): AddressReading {
    const parameters = new URLSearchParams(search);
    const problems: string[] = [];
    const read = (name: string, reader: Reader, fallback: string): string => {
        const text = parameters.get(name);
        if (text === null) {
            return fallback;
        }
        const value = reader(text);
        if (value === null) {
            problems.push(tr('%1 “%2”', name, text));
            return fallback;
        }
        return value;
    };
    const revenue = read('revenue', revenueReader(levora), firstScenario.revenue);
    const scenario: Scenario = {
        revenue,
        elasticity: read('elasticity', elasticityReader(levora), firstScenario.elasticity),
        range: read('range', readRange, firstScenario.range),
        view: read('view', readView, firstScenario.view) as View,
        reformRevenue: read('reform-revenue', revenueReader(levora), revenue),
        reformElasticity: read('reform-elasticity', elasticityReader(levora), firstScenario.reformElasticity),
    };
    return { scenario: problems.length === 0 ? scenario : firstScenario, problems };
}

/** The address's query for `scenario` ("?revenue=100&…"). */
export function addressOf(scenario: Scenario): string {
    const parameters = new URLSearchParams({
        revenue: scenario.revenue,
        elasticity: scenario.elasticity,
        range: scenario.range,
        view: scenario.view,
        'reform-revenue': scenario.reformRevenue,
        'reform-elasticity': scenario.reformElasticity,
    });
    return `?${parameters.toString()}`;
}

/** The message for an address that could not be read, in the page's language. */
export function addressMessage(problems: readonly string[]): string {
    return problems.length === 0
        ? ''
        : tr('The address could not be read (%1): the page shows the first inputs instead.', problems.join(tr('; ')));
}
