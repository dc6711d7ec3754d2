// SPDX-License-Identifier: GPL-3.0-or-later
// About the model: what the numbers rest on, in Levora Distribution's words,
// then the notes levora-estimate's JSON documents carry under "about".

import type { Context } from './context';
import { parseCsv, type CsvRecord } from './csv';
import { tr } from './i18n';

function escaped(text: string): string {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/** A translated text as HTML: escaped, but for the bold marks some of the texts carry. */
function withBold(text: string): string {
    return escaped(text).replace(/&lt;(\/?)b&gt;/g, '<$1b>');
}

/** A range name kept as the engine writes it, its blanks included. */
function quoted(name: string): string {
    return tr('“%1”', `<span class="range-name">${escaped(name)}</span>`);
}

function section(heading: string, paragraphHtml: string): string {
    return `<h3>${escaped(heading)}</h3><p>${paragraphHtml}</p>`;
}

/** The ranges whose names end below their start (" 3000 to  2999"). */
function endingBelowStart(rows: readonly CsvRecord[]): CsvRecord[] {
    return rows.filter((row) => {
        const match = /^\s*(\d+) to\s+(\d+)$/.exec(row.range_name ?? '');
        return match !== null && Number(match[2]) < Number(match[1]);
    });
}

function rangesSection(context: Context, rows: readonly CsvRecord[]): string {
    const items = endingBelowStart(rows).map((row) =>
        tr('%1 (%2 won)', quoted(row.range_name ?? ''), context.notation.integer(Number(row.range_income))),
    );
    const text = escaped(
        tr(
            "These range names end below their start: %1. Each of these ranges sits between its neighbours and stands for the people at exactly one round income, its representative income, given here in brackets. The names are the labels of the model's source table, kept as written; the model computes with the representative incomes.",
        ),
    );
    return section(tr('Why some range names read “3000 to 2999”'), text.replace('%1', items.join(tr('; '))));
}

function compareSection(): string {
    const columns = [
        "<b>Tax A</b> and <b>Tax B</b>: the tax of one person in the range under the baseline A (the revenue and elasticity at the top) and under the reform B, in won: the revenue / 1.8 × the range's own coefficient, for the first and last range too, with no bound;",
        '<b>Change</b>: Tax B − Tax A, in won; above zero the range pays more under B;',
        "<b>Tax rate change</b>: the range's tax rate under B less that under A, in percentage points;",
        '<b>Net income change</b>: the income left after Tax B against that left after Tax A, less one, in percent; above zero the range gains.',
    ];
    const paragraphs = [
        "Where the tax under A reaches or exceeds the range's income, A leaves no net income to compare with, and the net income change is left empty: at a high revenue and a regressive elasticity this happens in the first ranges and the last.",
        "The model's progressivity compares the ranges' average tax rates unweighted: it is the analogue of the Kakwani index, and the redistribution effect that of the Reynolds-Smolensky index, computed over the 25 ranges as if each held the same number of people. Their changes say whether B is more progressive and redistributes more than A.",
    ];
    return (
        `<h3>${escaped(tr('Comparing two taxes'))}</h3>` +
        `<p>${escaped(tr('The Compare view sets a reform B against the baseline A, range by range. Its columns:'))}</p>` +
        `<ul>${columns.map((column) => `<li>${withBold(tr(column))}</li>`).join('')}</ul>` +
        paragraphs.map((text) => `<p>${escaped(tr(text))}</p>`).join('')
    );
}

function modelSections(context: Context, rows: readonly CsvRecord[]): string {
    const n = context.notation;
    const first = rows[0]?.range_name ?? '';
    const last = rows[rows.length - 1]?.range_name ?? '';
    return [
        `<p>${escaped(tr("Levora's income distribution of North Korea is no survey: it is an arbitrarily simulated distribution for the year 2002. The numbers show what the model gives on it, not what people in North Korea pay."))}</p>`,
        `<p>${escaped(tr('The tax burdens are real (economic) burdens: what a person bears once the tax has shifted through prices and wages, not the statutory burden, which only says who hands the tax over.'))}</p>`,
        section(
            tr('The elasticity'),
            escaped(tr("The elasticity is the income elasticity of the tax rate, the tax as a share of income. A range's tax coefficient grows with its income to the power 1 + elasticity: at 0 the tax is proportional, above 0 progressive (the rate rises with income), below 0 regressive (the rate falls). %1 suits an income tax, %2 a sales tax.", n.shortest(0.3), n.shortest(-0.4))),
        ),
        section(
            tr('What hppm means'),
            escaped(tr('The progressivity and the redistribution effect are given in hppm, hundreds of parts per million: 1 hppm is %1, so %2 hppm is %3.', n.decimals(0.0001, 4), n.integer(1124), n.decimals(0.1124, 4))),
        ),
        section(
            tr('Why ranges 1 and 25 show bounds'),
            escaped(tr("The first range (%1) and the last (%2) are open at one end, so the model has no burden of their own to give. It shows the neighbouring range's burden as a bound instead. For a tax (a positive revenue) the burden in the first range is at most that of the second (“<” in the tables) and the burden in the last at least that of the one before it (“>”); for a subsidy (a negative revenue) it is the other way round. A copied table gives the number alone, with the bound in a column of its own (“upper” or “lower”).")).replace('%1', quoted(first)).replace('%2', quoted(last)),
        ),
        rangesSection(context, rows),
        section(
            tr('Where the model leaves reality'),
            escaped(tr("At a large revenue and a strongly regressive or progressive elasticity, a range's own tax (the revenue / 1.8 × the range's coefficient) can exceed its income, which no real tax does. The window marks such ranges in the tables and says so under the inputs.")),
        ),
        compareSection(),
    ].join('');
}

/** The notes of levora-estimate's JSON documents, as they stand there. */
function documentNotes(context: Context): string {
    const document = JSON.parse(context.levora.tableDocument('100', '0.3', 'json')) as { about?: Record<string, string> };
    const notes = Object.entries(document.about ?? {})
        .map(([key, text]) => `<dt>${escaped(key)}</dt><dd>${escaped(text)}</dd>`)
        .join('');
    return `<h3>${escaped(tr('In the documents of levora-estimate'))}</h3><dl class="notes">${notes}</dl>`;
}

/** Fills the About the model dialog's body in the page's language. */
export function fillAbout(body: HTMLElement, context: Context): void {
    const rows = parseCsv(context.levora.tableDocument('100', '0.3', 'csv'));
    body.innerHTML =
        `<h2 id="about-heading">${escaped(tr('What the numbers rest on'))}</h2>` +
        modelSections(context, rows) +
        documentNotes(context);
}
