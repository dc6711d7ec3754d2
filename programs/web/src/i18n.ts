// SPDX-License-Identifier: GPL-3.0-or-later
// The page's two languages. A text is written in English where it is used;
// its Chinese comes from Levora Distribution's translations when the window
// has the same text (taken out of them by the build, by source text) and
// from the page's own texts (pageTexts.ts) otherwise.

import { pageChinese } from './pageTexts';

export type Language = 'en' | 'zh';

// Filled in by build.mjs from programs/levora-distribution/translations.
declare const LEVORA_SHARED_CHINESE: Readonly<Record<string, string>>;

let language: Language = 'en';

export function currentLanguage(): Language {
    return language;
}

export function setLanguage(next: Language): void {
    language = next;
}

/** The first of the browser's languages that the page speaks, English where none is. */
export function preferredLanguage(languages: readonly string[]): Language {
    for (const tag of languages) {
        const primary = tag.toLowerCase().split('-')[0];
        if (primary === 'zh') {
            return 'zh';
        }
        if (primary === 'en') {
            return 'en';
        }
    }
    return 'en';
}

/** `source` in the page's language, its %1, %2 … replaced by `args`. */
export function tr(source: string, ...args: readonly string[]): string {
    const text = language === 'zh' ? (LEVORA_SHARED_CHINESE[source] ?? pageChinese[source] ?? source) : source;
    return text.replace(/%(\d)/g, (whole, n: string) => args[Number(n) - 1] ?? whole);
}
