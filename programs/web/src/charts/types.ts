// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the page hands the charts, and what it gets back. The page reads the
// numbers from levora-estimate's CSV documents and gives them as they stand
// there: rates and changes as fractions (0.026 for 2.6 %), burdens in won,
// progressivity and redistribution in whole hppm. Every text the charts show
// or announce comes from the page, in its language; every number is written
// with the page's number format.

/// One income range of the chart by income range (a row of `--table`).
export interface RangeBar {
    /// 1..25
    readonly range: number;
    /// The range's name as levora-estimate writes it ("less than 1000").
    readonly rangeName: string;
    /// The range's representative income in won (500 for the first range).
    readonly income: number;
    /// The range's own tax rate, a fraction.
    readonly taxRate: number;
}

/// The chart by income range: the 25 ranges in order, and the average tax rate.
export interface RangeChartData {
    readonly bars: readonly RangeBar[];
    /// A fraction; drawn as a line across every bar.
    readonly averageTaxRate: number;
}

/// How a tax burden stands against the open first and last ranges, as
/// levora-estimate's `bound` column says.
export type Bound = 'upper' | 'lower' | '';

/// One elasticity of the chart by elasticity (a row of `--by-elasticity`).
export interface ElasticityPoint {
    /// The elasticity's value, -0.9..0.9.
    readonly elasticity: number;
    readonly progressivityHppm: number;
    readonly redistributionHppm: number;
    /// The tax burden of one person in the chosen range, in won.
    readonly burden: number;
    readonly bound: Bound;
}

/// The chart by elasticity: the 19 elasticities in order, for one range.
export interface ElasticityChartData {
    readonly points: readonly ElasticityPoint[];
}

/// One income range of the Compare chart (a row of `--compare`).
export interface CompareBar {
    readonly range: number;
    readonly rangeName: string;
    readonly income: number;
    /// The net income change of B against A, a fraction; null where the
    /// column is empty (A's tax reaches the income): no bar is drawn.
    readonly netIncomeChange: number | null;
}

export interface CompareChartData {
    readonly bars: readonly CompareBar[];
}

/// The lowest and the highest value of a measure, each written with the
/// page's number format, and where each lies: a range (RangeWords) or an
/// elasticity (its text in the page's format).
export interface Extremes<At = string> {
    readonly low: string;
    readonly lowAt: At;
    readonly high: string;
    readonly highAt: At;
}

/// A range as the sentences name it: its name and its income, both written
/// for the page ("less than 1000", "500").
export interface RangeWords {
    readonly rangeName: string;
    readonly income: string;
}

/// The texts every chart shows. The text alternative is the chart's
/// `describe` sentence and `keysHint` joined by a space: each a whole
/// sentence, its full stop included ("." or "。").
export interface CommonText {
    /// The chart's name: its `<title>` and accessible name ("Tax rate by income range").
    readonly title: string;
    /// A line shown above the plot ("Revenue 100, elasticity 0.5"); "" for none.
    readonly caption: string;
    /// The text alternative of a chart with nothing to show (a rejected revenue).
    readonly empty: string;
    /// How the keys read the chart, appended to the text alternative
    /// ("Arrow keys read the values one by one.").
    readonly keysHint: string;
}

export interface RangeChartText extends CommonText {
    /// "Income of the range (won)"
    readonly rangeAxis: string;
    /// "Tax rate (%)"
    readonly rateAxis: string;
    /// Legend of the bars and of the line.
    readonly barsLegend: string;
    readonly averageLegend: string;
    /// The text alternative: the extremes with their ranges, and the average.
    describe(extremes: Extremes<RangeWords>, average: string): string;
    /// What the keys announce at a bar ("1000 to 1999 (income 1,500 won): tax rate 4.507 %").
    bar(range: RangeWords, rate: string): string;
    /// What the keys announce at the average line.
    average(rate: string): string;
}

export type Series = 'progressivity' | 'redistribution' | 'burden';

export interface ElasticityChartText extends CommonText {
    /// "Elasticity"
    readonly elasticityAxis: string;
    /// Units of the two value axes: "hppm" (left), "won" (right).
    readonly hppmAxis: string;
    readonly burdenAxis: string;
    /// Legend (and announced name) of each line ("Tax burden in 8000 to 8999").
    readonly legend: Readonly<Record<Series, string>>;
    /// The text alternative from each measure's extremes, `lowAt`/`highAt`
    /// being elasticities.
    describe(extremes: Readonly<Record<Series, Extremes>>): string;
    /// What the keys announce at a point: the value with its bound for the burden.
    point(series: Series, elasticity: string, value: string, bound: Bound): string;
}

export interface CompareChartText extends CommonText {
    readonly rangeAxis: string;
    /// "Net income change, B against A (%)"
    readonly changeAxis: string;
    /// Legend of gains and losses.
    readonly gains: string;
    readonly losses: string;
    /// The text alternative: the extremes with their ranges.
    describe(extremes: Extremes<RangeWords>): string;
    /// What the keys announce at a bar.
    bar(range: RangeWords, change: string): string;
}

/// The drawing's width in CSS pixels, normally the width of the element the
/// chart goes into: text is laid out at its own size, and labels the width
/// cannot hold are thinned out. The `<svg>` still scales with its box.
export interface ChartSize {
    readonly width: number;
    readonly height?: number;
}

/// The page's number format, from which the charts take its locale.
export type ChartFormat = Intl.NumberFormat;

/// Each chart function returns a fresh `<svg>` for the page to put in place
/// of the one it shows; export it with `exportSvg(svg): string`.
export type RangeChartFunction = (
    data: RangeChartData,
    text: RangeChartText,
    format: ChartFormat,
    size?: ChartSize,
) => SVGSVGElement;
export type ElasticityChartFunction = (
    data: ElasticityChartData,
    text: ElasticityChartText,
    format: ChartFormat,
    size?: ChartSize,
) => SVGSVGElement;
export type CompareChartFunction = (
    data: CompareChartData,
    text: CompareChartText,
    format: ChartFormat,
    size?: ChartSize,
) => SVGSVGElement;

/// A standalone SVG document of a chart the page shows, its colours and font
/// written into it, for the page's "Download chart".
export type ExportSvgFunction = (svg: SVGSVGElement) => string;

// The charts module (index.ts) exports `rangeChart`, `elasticityChart`,
// `compareChart` and `exportSvg` of these types; the page includes charts.css.
