// SPDX-License-Identifier: GPL-3.0-or-later
//
// The chart by income range: each range's own tax rate as a bar, labelled
// with the range's income, against the average tax rate as a line across all
// of them. Bars that rise above the line at the top mean a progressive tax.

import { drawRangePlot, type RangePlot } from './axes';
import { barSample, createFrame, lineAcross, lineSample, type Frame } from './frame';
import { drawingSize, type ValueAxis } from './layout';
import { numberWriters, type NumberWriters } from './numbers';
import { makeReadable, type Reading } from './reader';
import { extremes, percent, rangeWords } from './sentences';
import type { ChartFormat, ChartSize, RangeChartData, RangeChartText } from './types';

export function rangeChart(
    data: RangeChartData,
    text: RangeChartText,
    format: ChartFormat,
    size?: ChartSize,
): SVGSVGElement {
    const writers = numberWriters(format);
    const rates = data.bars.map((bar) => percent(bar.taxRate));
    const average = percent(data.averageTaxRate);
    const frame = createFrame(
        'range-chart',
        text,
        describe(data, text, writers),
        [
            { label: text.barsLegend, sample: barSample('bar') },
            { label: text.averageLegend, sample: lineSample('average-line') },
        ],
        drawingSize(size?.width, size?.height, false),
    );
    const shown = data.bars.length > 0;
    const { plot, axis, bands } = drawRangePlot(
        frame,
        data.bars.map((bar) => writers.whole(bar.income)),
        { low: Math.min(0, ...rates, average), high: Math.max(0, ...rates, average), shown },
        { value: text.rateAxis, range: text.rangeAxis },
        writers,
    );
    const readings = drawBars(frame, data, rates, axis, bands, text, writers);
    if (shown) {
        const y = axis.scale(average);
        lineAcross(frame.svg, plot, 'average-line', y).attr('data-value', data.averageTaxRate);
        // The average is read last, where its line crosses the middle range.
        const say = () => text.average(writers.significant(average));
        readings.push({ x: plot.left + plot.width / 2, y, say });
    }
    makeReadable(frame, readings);
    return frame.svg.node() as SVGSVGElement;
}

function drawBars(
    frame: Frame,
    data: RangeChartData,
    rates: readonly number[],
    axis: ValueAxis,
    bands: RangePlot['bands'],
    text: RangeChartText,
    writers: NumberWriters,
): Reading[] {
    const group = frame.svg.append('g').attr('class', 'bars');
    const zero = axis.scale(0);
    const readings: Reading[] = [];
    data.bars.forEach((bar, i) => {
        const rate = rates[i] ?? 0;
        const top = axis.scale(rate);
        const x = bands(i) ?? 0;
        group
            .append('rect')
            .attr('class', 'bar')
            .attr('x', x)
            .attr('width', bands.bandwidth())
            .attr('y', Math.min(top, zero))
            .attr('height', Math.abs(zero - top))
            .attr('data-range', bar.range)
            .attr('data-value', bar.taxRate);
        readings.push({
            x: x + bands.bandwidth() / 2,
            y: top,
            say: () => text.bar(rangeWords(bar, writers), writers.significant(rate)),
        });
    });
    return readings;
}

function describe(data: RangeChartData, text: RangeChartText, writers: NumberWriters): string {
    const found = extremes(data.bars, (bar) => bar.taxRate);
    if (found === undefined) {
        return text.empty;
    }
    const sentence = text.describe(
        {
            low: writers.significant(percent(found.low.taxRate)),
            lowAt: rangeWords(found.low, writers),
            high: writers.significant(percent(found.high.taxRate)),
            highAt: rangeWords(found.high, writers),
        },
        writers.significant(percent(data.averageTaxRate)),
    );
    return `${sentence} ${text.keysHint}`.trim();
}
