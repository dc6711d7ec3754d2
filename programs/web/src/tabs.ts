// SPDX-License-Identifier: GPL-3.0-or-later
// The views as WAI-ARIA tabs: one tab stop, the arrow keys, Home and End move
// between the tabs and show the view at once.

import type { View } from './levora';

export interface Tabs {
    select(view: View, focus?: boolean): void;
}

export function setUpTabs(list: HTMLElement, onSelect: (view: View) => void): Tabs {
    const tabs = [...list.querySelectorAll<HTMLElement>('[role="tab"]')];
    const viewOf = (tab: HTMLElement): View => tab.dataset.view as View;
    const select = (view: View, focus = false): void => {
        for (const tab of tabs) {
            const chosen = viewOf(tab) === view;
            tab.setAttribute('aria-selected', String(chosen));
            tab.tabIndex = chosen ? 0 : -1;
            const panel = document.getElementById(tab.getAttribute('aria-controls') ?? '');
            if (panel !== null) {
                panel.hidden = !chosen;
            }
            if (chosen && focus) {
                tab.focus();
            }
        }
    };
    const move = (from: number, key: string): number | null => {
        const last = tabs.length - 1;
        const moves: Record<string, number> = { ArrowRight: from + 1, ArrowLeft: from - 1, Home: 0, End: last };
        const to = moves[key];
        return to === undefined ? null : (to + tabs.length) % tabs.length;
    };
    tabs.forEach((tab, i) => {
        tab.addEventListener('click', () => onSelect(viewOf(tab)));
        tab.addEventListener('keydown', (event) => {
            const to = move(i, event.key);
            const target = to === null ? undefined : tabs[to];
            if (target !== undefined) {
                event.preventDefault();
                onSelect(viewOf(target));
                target.focus();
            }
        });
    });
    return { select };
}
