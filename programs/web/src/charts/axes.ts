// SPDX-License-Identifier: GPL-3.0-or-later
//
// The axes the charts share: a value axis at the left with grid lines across
// the plot, and an axis of labelled positions below it (the 25 ranges'
// incomes, the 19 elasticities), its labels thinned to what the width holds.

import { axisBottom, axisLeft } from 'd3-axis';
import { scaleBand, type ScaleBand } from 'd3-scale';

import type { Box, Frame, Group, Svg } from './frame';
import {
    everyStep,
    fontSize,
    gap,
    labelStep,
    lineHeight,
    textWidth,
    tickSize,
    valueAxis,
    wrapText,
    type ValueAxis,
} from './layout';
import type { NumberWriters } from './numbers';

// Steps that divide 24 label both the first and the last range.
const incomeLabelSteps = [1, 2, 3, 4, 6, 12];

/// The width a value axis takes left of its plot: its title's lines, its labels, its ticks.
export function valueAxisWidth(labels: readonly string[], titleLines = 1): number {
    const widest = Math.max(0, ...labels.map((label) => textWidth(label)));
    return titleLines * lineHeight + gap + widest + tickSize + 3;
}

/// A value axis's title as the lines it is written in along a plot `height`
/// high: one where it fits, else two, the second ending in an ellipsis only
/// where two do not hold it either.
export function valueAxisTitle(title: string, height: number): string[] {
    return wrapText(title, height, 2);
}

/// The height an axis of positions takes below its plot, with a title or without.
export function positionAxisHeight(titled: boolean): number {
    return tickSize + 3 + lineHeight + (titled ? lineHeight + 2 : 0);
}

/// Draws the value axis, its grid lines and, rotated, its title's lines left of `plot`.
export function drawValueAxis(
    svg: Svg | Group,
    axis: ValueAxis,
    labels: readonly string[],
    plot: Box,
    titleLines: readonly string[],
    titleLeft: number,
): void {
    const grid = svg.append('g').attr('class', 'grid');
    for (const tick of axis.ticks) {
        const y = axis.scale(tick);
        grid.append('line')
            .attr('x1', plot.left)
            .attr('x2', plot.left + plot.width)
            .attr('y1', y)
            .attr('y2', y);
    }
    const group = svg.append('g').attr('class', 'axis value-axis').attr('transform', `translate(${plot.left},0)`);
    group.call(
        axisLeft(axis.scale)
            .tickValues(axis.ticks)
            .tickFormat((_, i) => labels[i] ?? '')
            .tickSize(tickSize)
            .tickSizeOuter(0),
    );
    plainAxisText(group);
    // Turned a quarter to the left, each further line stands right of the one before.
    const title = svg
        .append('text')
        .attr('class', 'axis-title')
        .attr('text-anchor', 'middle')
        .attr('transform', `translate(${titleLeft + fontSize},${plot.top + plot.height / 2}) rotate(-90)`);
    titleLines.forEach((line, i) => {
        title.append('tspan').attr('x', 0).attr('y', i * lineHeight).text(line);
    });
}

/// A band for each of `count` positions across the plot, bars taking three
/// quarters of their band as in Levora Distribution.
export function positionBands(count: number, plot: Box): ScaleBand<number> {
    return scaleBand<number>()
        .domain(everyStep(count, 1))
        .range([plot.left, plot.left + plot.width])
        .paddingInner(0.25)
        .paddingOuter(0.125);
}

/// Draws the axis of positions under `plot`, every step-th label of those
/// that fit (steps as in `steps`, which should divide count - 1 so that the
/// last is labelled too), and its title under them when given.
export function drawPositionAxis(
    svg: Svg | Group,
    bands: ScaleBand<number>,
    labels: readonly string[],
    plot: Box,
    steps: readonly number[],
    title: string,
): void {
    const widest = Math.max(0, ...labels.map((label) => textWidth(label)));
    const step = labelStep(labels.length, widest, plot.width, steps);
    const group = svg
        .append('g')
        .attr('class', 'axis position-axis')
        .attr('transform', `translate(0,${plot.top + plot.height})`);
    group.call(
        axisBottom(bands)
            .tickValues(everyStep(labels.length, step))
            .tickFormat((index) => labels[index] ?? '')
            .tickSize(tickSize)
            .tickSizeOuter(0),
    );
    plainAxisText(group);
    if (title !== '') {
        svg.append('text')
            .attr('class', 'axis-title')
            .attr('text-anchor', 'middle')
            .attr('x', plot.left + plot.width / 2)
            .attr('y', plot.top + plot.height + positionAxisHeight(true) - 4)
            .text(wrapText(title, plot.width, 1)[0] ?? '');
    }
}

/// d3-axis writes a font of its own on the axis; the chart's font is the page's.
function plainAxisText(group: Group): void {
    group.attr('font-size', null).attr('font-family', null);
}

export interface RangePlot {
    readonly plot: Box;
    readonly axis: ValueAxis;
    readonly bands: ScaleBand<number>;
}

/// Lays out and draws the axes of a chart of the ranges: their incomes below,
/// values from low to high (and zero) at the left, in the frame's body. With
/// `shown` false the value axis carries no numbers: a chart with nothing to
/// show must not keep the numbers of one that had.
export function drawRangePlot(
    frame: Frame,
    incomes: readonly string[],
    values: { low: number; high: number; shown: boolean },
    titles: { value: string; range: string },
    writers: NumberWriters,
): RangePlot {
    const body = frame.body;
    const plotBottom = body.top + body.height - positionAxisHeight(true);
    const axis = valueAxis(values.low, values.high, plotBottom, body.top);
    const tickLabels = axis.ticks.map((tick) => (values.shown ? writers.tick(tick, axis.step) : ''));
    const title = valueAxisTitle(titles.value, plotBottom - body.top);
    const left = body.left + valueAxisWidth(tickLabels, title.length);
    // The last income label, centred on the last bar, may reach past the plot.
    const overhang = Math.max(0, ...incomes.map((income) => textWidth(income) / 2 - 8));
    const plot = {
        left,
        top: body.top,
        width: body.left + body.width - overhang - left,
        height: plotBottom - body.top,
    };
    drawValueAxis(frame.svg, axis, tickLabels, plot, title, body.left);
    const bands = positionBands(Math.max(1, incomes.length), plot);
    drawPositionAxis(frame.svg, bands, incomes, plot, incomeLabelSteps, titles.range);
    return { plot, axis, bands };
}
