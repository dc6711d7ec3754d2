// SPDX-License-Identifier: GPL-3.0-or-later
//
// Levora's charts for the web page: three SVG charts drawn with D3's modules
// from the numbers of levora-estimate's documents, each readable with the
// keys, and their export as SVG documents. The page includes charts.css.

import { compareChart } from './compareChart';
import { elasticityChart } from './elasticityChart';
import { exportSvg } from './exportSvg';
import { rangeChart } from './rangeChart';
import type {
    CompareChartFunction,
    ElasticityChartFunction,
    ExportSvgFunction,
    RangeChartFunction,
} from './types';

// The functions are what types.ts promises the page.
rangeChart satisfies RangeChartFunction;
elasticityChart satisfies ElasticityChartFunction;
compareChart satisfies CompareChartFunction;
exportSvg satisfies ExportSvgFunction;

export { compareChart, elasticityChart, exportSvg, rangeChart };
export type * from './types';
