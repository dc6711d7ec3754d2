// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: the module, the language, the scenario from the address,
// and the controls, each of which updates every view it drives at once.

import { fillAbout } from './about';
import { exportSvg } from './charts/index';
import { findElements, type Elements } from './elements';
import { preferredLanguage, setLanguage, tr, type Language } from './i18n';
import { createModule, type Levora, type View } from './levora';
import { Notation } from './numbers';
import { Page } from './page';
import { applyStaticTexts } from './staticTexts';
import { setUpTabs, type Tabs } from './tabs';
import { chartFileNames, copyTable, copyText, download, tableFileNames } from './takeAway';

performance.mark('levora-start');

/**
 * The locale of the page's numbers: the browser's own where the page speaks
 * the language the browser asks for (German numbers with English texts for
 * a German browser), else the chosen language's.
 */
function localeFor(language: Language, browser: readonly string[]): string {
    const first = browser[0];
    if (first !== undefined && preferredLanguage(browser) === language) {
        return first;
    }
    return language === 'zh' ? 'zh-CN' : 'en';
}

function say(elements: Elements, text: string): void {
    elements.status.textContent = text;
}

function applyLanguage(elements: Elements, page: Page, language: Language): void {
    setLanguage(language);
    document.documentElement.lang = language === 'zh' ? 'zh-CN' : 'en';
    elements.language.value = language;
    applyStaticTexts();
    page.setLocale(localeFor(language, navigator.languages));
    page.fillLists();
    elements.revenue.value = page.state.revenueText;
    elements.reformRevenue.value = page.state.reformRevenueText;
    elements.version.textContent = tr('Levora %1 · every number is computed in this page, offline', page.levora.version);
    document.title = tr('Levora Distribution');
}

function documentOf(page: Page, format: 'csv' | 'json'): string | null {
    const { levora, state } = page;
    const { revenue, reformRevenue } = page.revenues();
    if (revenue === null) {
        return null;
    }
    switch (state.view) {
        case 'ranges':
            return levora.tableDocument(revenue, state.elasticity, format);
        case 'elasticities':
            return levora.byElasticityDocument(revenue, state.range, format);
        case 'grid':
            return levora.gridDocument(revenue, format);
        default:
            return reformRevenue === null
                ? null
                : levora.compareDocument(revenue, state.elasticity, reformRevenue, state.reformElasticity, format);
    }
}

function connectInputs(elements: Elements, page: Page): void {
    const edited = (change: () => void) => () => {
        elements.addressMessage.textContent = '';
        change();
        page.update();
    };
    elements.revenue.addEventListener('input', edited(() => (page.state.revenueText = elements.revenue.value)));
    elements.elasticity.addEventListener('change', edited(() => (page.state.elasticity = elements.elasticity.value)));
    elements.range.addEventListener('change', edited(() => (page.state.range = elements.range.value)));
    elements.reformRevenue.addEventListener('input', edited(() => (page.state.reformRevenueText = elements.reformRevenue.value)));
    elements.reformElasticity.addEventListener(
        'change',
        edited(() => (page.state.reformElasticity = elements.reformElasticity.value)),
    );
    elements.language.addEventListener('change', () => {
        applyLanguage(elements, page, elements.language.value === 'zh' ? 'zh' : 'en');
        page.update();
    });
}

function connectTakeAway(elements: Elements, page: Page): void {
    const failed = (): void => say(elements, tr('The browser did not allow the copy.'));
    elements.copyTable.addEventListener('click', () => {
        const table = page.copyTable();
        if (table === null) {
            say(elements, tr('There is no table to copy: the revenue cannot be estimated.'));
            return;
        }
        copyTable(table).then(() => say(elements, tr('The table is copied.')), failed);
    });
    elements.copyCommand.addEventListener('click', () => {
        const { state, notation } = page;
        const typed = { ...state, revenue: state.revenueText, reformRevenue: state.reformRevenueText };
        const command = page.levora.command(typed, notation.separators.decimal, notation.separators.group);
        copyText(command).then(() => say(elements, tr('Copied: %1', command)), failed);
    });
    const downloadDocument = (format: 'csv' | 'json'): void => {
        const text = documentOf(page, format);
        if (text === null) {
            say(elements, tr('There is nothing to download: the revenue cannot be estimated.'));
            return;
        }
        download(`${tableFileNames[page.state.view]}.${format}`, text, format === 'csv' ? 'text/csv' : 'application/json');
    };
    elements.downloadCsv.addEventListener('click', () => downloadDocument('csv'));
    elements.downloadJson.addEventListener('click', () => downloadDocument('json'));
    elements.downloadChart.addEventListener('click', () => {
        const svg = page.chart();
        const view = page.state.view;
        if (svg === null || view === 'grid') {
            say(elements, tr('This view has no chart to download.'));
            return;
        }
        download(`${chartFileNames[view]}.svg`, exportSvg(svg), 'image/svg+xml');
    });
}

function connectAbout(elements: Elements, page: Page): void {
    elements.aboutButton.addEventListener('click', () => {
        fillAbout(elements.aboutBody, { levora: page.levora, notation: page.notation });
        elements.about.showModal();
        // The notice is read from its start, not from the Close button at its end.
        elements.aboutBody.scrollTop = 0;
        elements.aboutBody.focus();
    });
}

function showView(elements: Elements, page: Page, tabs: Tabs, view: View): void {
    page.state.view = view;
    tabs.select(view);
    elements.downloadChart.disabled = view === 'grid';
    page.update();
}

/** The module, or null where WebAssembly is missing or fails to start. */
async function moduleOrNull(): Promise<Levora | null> {
    try {
        return await createModule();
    } catch {
        return null;
    }
}

async function start(): Promise<void> {
    const elements = findElements();
    const language = preferredLanguage(navigator.languages);
    setLanguage(language);
    // The browser compiles the WebAssembly away from the page's thread: the
    // page makes its texts and number formats meanwhile.
    const creating = moduleOrNull();
    applyStaticTexts();
    const locale = localeFor(language, navigator.languages);
    void new Notation(locale);
    const levora = await creating;
    performance.mark('levora-module');
    if (levora === null) {
        elements.unavailable.textContent = tr(
            'This page needs WebAssembly, which this browser does not offer or could not start. Levora computes every number in the page itself: please open it in a current browser, or use Levora on the desktop or levora-estimate.',
        );
        elements.unavailable.hidden = false;
        return;
    }
    const page = new Page(levora, elements, locale, location.search);
    elements.page.hidden = false;
    applyLanguage(elements, page, language);
    const tabs = setUpTabs(elements.tabs, (view) => showView(elements, page, tabs, view));
    connectInputs(elements, page);
    connectTakeAway(elements, page);
    connectAbout(elements, page);
    // The charts are drawn for the width they have: a resized window draws them again.
    let resizing: ReturnType<typeof setTimeout> | undefined;
    addEventListener('resize', () => {
        clearTimeout(resizing);
        resizing = setTimeout(() => page.update(), 150);
    });
    showView(elements, page, tabs, page.state.view);
    performance.mark('levora-drawn');
    requestAnimationFrame(() => setTimeout(() => performance.mark('levora-painted'), 0));
}

void start();
