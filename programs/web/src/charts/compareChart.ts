// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Compare chart: each range's net income change of reform B against
// baseline A as a bar about a zero line. Gains are solid and dark blue,
// losses hatched and light orange, so that they read apart by shade and
// pattern as well as by hue. A range without a net income change (A's tax
// reaches its income) has no bar.

import { drawRangePlot } from './axes';
import { barSample, createFrame, lineAcross, type Frame, type Group } from './frame';
import { drawingSize } from './layout';
import { numberWriters, type NumberWriters } from './numbers';
import { makeReadable, type Reading } from './reader';
import { extremes, percent, rangeWords } from './sentences';
import type { ChartFormat, ChartSize, CompareBar, CompareChartData, CompareChartText } from './types';

const hatchSpacing = 6;

interface ShownBar {
    readonly bar: CompareBar;
    readonly change: number;
    readonly position: number;
}

export function compareChart(
    data: CompareChartData,
    text: CompareChartText,
    format: ChartFormat,
    size?: ChartSize,
): SVGSVGElement {
    const writers = numberWriters(format);
    const shownBars: ShownBar[] = [];
    data.bars.forEach((bar, position) => {
        if (bar.netIncomeChange !== null && Number.isFinite(bar.netIncomeChange)) {
            shownBars.push({ bar, change: percent(bar.netIncomeChange), position });
        }
    });
    const hatched = (sample: Group, id: string): void => {
        barSample('loss')(sample);
        sample.select('rect').attr('fill', `url(#${hatchId(id)})`);
    };
    const frame = createFrame(
        'compare-chart',
        text,
        describe(shownBars, text, writers),
        [
            { label: text.gains, sample: barSample('gain') },
            { label: text.losses, sample: hatched },
        ],
        drawingSize(size?.width, size?.height, false),
    );
    defineHatch(frame);

    const changes = shownBars.map((shown) => shown.change);
    const { plot, axis, bands } = drawRangePlot(
        frame,
        data.bars.map((bar) => writers.whole(bar.income)),
        { low: Math.min(0, ...changes), high: Math.max(0, ...changes), shown: data.bars.length > 0 },
        { value: text.changeAxis, range: text.rangeAxis },
        writers,
    );
    const zero = axis.scale(0);
    const group = frame.svg.append('g').attr('class', 'bars');
    const readings: Reading[] = [];
    for (const { bar, change, position } of shownBars) {
        const end = axis.scale(change);
        const x = bands(position) ?? 0;
        const rect = group
            .append('rect')
            .attr('class', change < 0 ? 'loss' : 'gain')
            .attr('x', x)
            .attr('width', bands.bandwidth())
            .attr('y', Math.min(end, zero))
            .attr('height', Math.abs(zero - end))
            .attr('data-range', bar.range)
            .attr('data-value', bar.netIncomeChange ?? '');
        if (change < 0) {
            rect.attr('fill', `url(#${hatchId(frame.id)})`);
        }
        readings.push({
            x: x + bands.bandwidth() / 2,
            y: end,
            say: () => text.bar(rangeWords(bar, writers), writers.significant(change)),
        });
    }
    if (data.bars.length > 0) {
        lineAcross(frame.svg, plot, 'zero-line', zero);
    }
    makeReadable(frame, readings);
    return frame.svg.node() as SVGSVGElement;
}

function hatchId(frameId: string): string {
    return `${frameId}-hatch`;
}

/// Defines the losses' hatching in the chart's own `<defs>`.
function defineHatch(frame: Frame): void {
    const id = hatchId(frame.id);
    const pattern = frame.svg
        .select('defs')
        .append('pattern')
        .attr('id', id)
        .attr('patternUnits', 'userSpaceOnUse')
        .attr('width', hatchSpacing)
        .attr('height', hatchSpacing)
        .attr('patternTransform', 'rotate(45)');
    pattern
        .append('rect')
        .attr('class', 'hatch-background')
        .attr('width', hatchSpacing)
        .attr('height', hatchSpacing);
    pattern.append('line').attr('class', 'hatch').attr('x1', 0).attr('x2', 0).attr('y2', hatchSpacing);
}

function describe(shownBars: readonly ShownBar[], text: CompareChartText, writers: NumberWriters): string {
    const found = extremes(shownBars, (shown) => shown.change);
    if (found === undefined) {
        return text.empty;
    }
    const sentence = text.describe({
        low: writers.significant(found.low.change),
        lowAt: rangeWords(found.low.bar, writers),
        high: writers.significant(found.high.change),
        highAt: rangeWords(found.high.bar, writers),
    });
    return `${sentence} ${text.keysHint}`.trim();
}
