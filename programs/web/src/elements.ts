// SPDX-License-Identifier: GPL-3.0-or-later
// The page's elements, found once by their ids in index.html.

function byId<T extends HTMLElement>(id: string): T {
    const element = document.getElementById(id);
    if (element === null) {
        throw new Error(`the page has no #${id}`);
    }
    return element as T;
}

export function findElements() {
    const summary = [...byId<HTMLTableElement>('compare-summary').querySelectorAll<HTMLElement>('tbody td')];
    return {
        page: byId('page'),
        unavailable: byId('unavailable'),
        language: byId<HTMLSelectElement>('language'),
        revenue: byId<HTMLInputElement>('revenue'),
        elasticity: byId<HTMLSelectElement>('elasticity'),
        revenueUsed: byId('revenue-used'),
        inputMessage: byId('input-message'),
        addressMessage: byId('address-message'),
        status: byId('status'),
        tabs: byId('view-tabs'),
        range: byId<HTMLSelectElement>('range'),
        reformRevenue: byId<HTMLInputElement>('reform-revenue'),
        reformElasticity: byId<HTMLSelectElement>('reform-elasticity'),
        compareMessage: byId('compare-message'),
        copyTable: byId<HTMLButtonElement>('copy-table'),
        copyCommand: byId<HTMLButtonElement>('copy-command'),
        downloadCsv: byId<HTMLButtonElement>('download-csv'),
        downloadJson: byId<HTMLButtonElement>('download-json'),
        downloadChart: byId<HTMLButtonElement>('download-chart'),
        aboutButton: byId<HTMLButtonElement>('about-button'),
        about: byId<HTMLDialogElement>('about'),
        aboutBody: byId('about-body'),
        version: byId('version'),
        views: byId('views'),
        ranges: {
            table: byId<HTMLTableElement>('range-table'),
            averageTaxRate: byId('average-tax-rate'),
            progressivity: byId('progressivity'),
            redistribution: byId('redistribution'),
            taxExceeds: byId('tax-exceeds-message'),
            chart: byId('range-chart'),
        },
        elasticities: { table: byId<HTMLTableElement>('elasticity-table'), chart: byId('elasticity-chart') },
        grid: byId<HTMLTableElement>('grid-table'),
        compare: {
            table: byId<HTMLTableElement>('compare-table'),
            summary,
            sentence: byId('who-pays'),
            chart: byId('compare-chart'),
        },
    };
}

export type Elements = ReturnType<typeof findElements>;
