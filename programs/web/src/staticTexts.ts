// SPDX-License-Identifier: GPL-3.0-or-later
// The texts index.html writes in English (data-tr), put in the page's language.

import { tr } from './i18n';

export function applyStaticTexts(): void {
    for (const element of document.querySelectorAll<HTMLElement>('[data-tr]')) {
        element.textContent = tr(element.dataset.tr ?? '');
    }
}
