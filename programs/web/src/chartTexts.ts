// SPDX-License-Identifier: GPL-3.0-or-later
// The words the three charts show and announce, in the page's language: the
// same texts as Levora Distribution's charts.

import type {
    Bound,
    CompareChartText,
    ElasticityChartText,
    Extremes,
    RangeChartText,
    RangeWords,
    Series,
} from './charts/types';
import { tr } from './i18n';

function common(title: string, caption: string): {
    title: string;
    caption: string;
    empty: string;
    keysHint: string;
} {
    return {
        title,
        caption,
        empty: tr('No numbers to chart: the revenue cannot be estimated.'),
        keysHint: tr('The arrow keys read the values one by one.'),
    };
}

const rangeWords = (at: RangeWords): string => tr('%1 (income %2 won)', at.rangeName.trim(), at.income);

export function rangeChartText(caption: string): RangeChartText {
    return {
        ...common(tr('Tax rate by income range'), caption),
        rangeAxis: tr('Income of the range (won)'),
        rateAxis: tr('Tax rate (%)'),
        barsLegend: tr('Tax rate of the range'),
        averageLegend: tr('Average tax rate'),
        describe: (x: Extremes<RangeWords>, average: string) =>
            tr(
                'Tax rate by income range, from %1 % (%2) to %3 % (%4); average %5 %',
                x.low,
                rangeWords(x.lowAt),
                x.high,
                rangeWords(x.highAt),
                average,
            ),
        bar: (range: RangeWords, rate: string) =>
            tr('%1 (income %2 won): tax rate %3 %', range.rangeName.trim(), range.income, rate),
        average: (rate: string) => tr('Average tax rate: %1 %', rate),
    };
}

export function elasticityChartText(caption: string, rangeName: string): ElasticityChartText {
    const legend: Record<Series, string> = {
        progressivity: tr('Progressivity'),
        redistribution: tr('Redistribution effect'),
        burden: tr('Tax burden in %1', rangeName.trim()),
    };
    const units: Record<Series, string> = { progressivity: tr('hppm'), redistribution: tr('hppm'), burden: tr('won') };
    const span = (series: Series, x: Extremes): string =>
        tr('from %1 %2 (elasticity %3) to %4 %2 (elasticity %5)', x.low, units[series], x.lowAt, x.high, x.highAt);
    return {
        ...common(tr('Progressivity and redistribution effect by elasticity'), caption),
        elasticityAxis: tr('Elasticity'),
        hppmAxis: tr('hppm'),
        burdenAxis: tr('won'),
        legend,
        describe: (x: Readonly<Record<Series, Extremes>>) =>
            tr(
                'By elasticity: progressivity %1; redistribution effect %2; tax burden of one person in range %3 %4',
                span('progressivity', x.progressivity),
                span('redistribution', x.redistribution),
                rangeName.trim(),
                span('burden', x.burden),
            ),
        point: (series: Series, elasticity: string, value: string, bound: Bound) => {
            if (series !== 'burden') {
                return tr('%1 at elasticity %2: %3 hppm', legend[series], elasticity, value);
            }
            const name = rangeName.trim();
            if (bound === 'upper') {
                return tr('Tax burden in %1 at elasticity %2: at most %3 won', name, elasticity, value);
            }
            if (bound === 'lower') {
                return tr('Tax burden in %1 at elasticity %2: at least %3 won', name, elasticity, value);
            }
            return tr('Tax burden in %1 at elasticity %2: %3 won', name, elasticity, value);
        },
    };
}

export function compareChartText(caption: string): CompareChartText {
    return {
        ...common(tr('Net income change by income range'), caption),
        rangeAxis: tr('Income of the range (won)'),
        changeAxis: tr('Net income change, B against A (%)'),
        gains: tr('Net income rises'),
        losses: tr('Net income falls'),
        describe: (x: Extremes<RangeWords>) =>
            tr('Net income change by income range under B against A, from %1 % to %2 %', x.low, x.high),
        bar: (range: RangeWords, change: string) =>
            change === ''
                ? tr(
                      '%1 (income %2 won): no net income change, as the tax under A reaches the income',
                      range.rangeName.trim(),
                      range.income,
                  )
                : tr('%1 (income %2 won): net income change %3 %', range.rangeName.trim(), range.income, change),
    };
}
