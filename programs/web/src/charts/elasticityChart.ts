// SPDX-License-Identifier: GPL-3.0-or-later
//
// The chart by elasticity: over the 19 elasticities, the progressivity and
// the redistribution effect (hppm, which hold for every range) in the upper
// panel, and the tax burden of one person in the chosen range (won) in the
// lower one. Two panels, one above the other, give each unit an axis of its
// own at the left, which keeps the plots wide on a phone. The lines differ
// by marker and dash as well as by colour.

import { line } from 'd3-shape';

import { drawPositionAxis, drawValueAxis, positionAxisHeight, positionBands, valueAxisWidth } from './axes';
import { createFrame, lineSample, type Box, type Frame, type Group } from './frame';
import { drawingSize, gap, lineHeight, valueAxis, type ValueAxis } from './layout';
import { numberWriters, type NumberWriters } from './numbers';
import { makeReadable, type Reading } from './reader';
import { extremes } from './sentences';
import type {
    ChartFormat,
    ChartSize,
    ElasticityChartData,
    ElasticityChartText,
    ElasticityPoint,
    Extremes,
    Series,
} from './types';

const allSeries: readonly Series[] = ['progressivity', 'redistribution', 'burden'];

const measures: Readonly<Record<Series, (point: ElasticityPoint) => number>> = {
    progressivity: (point) => point.progressivityHppm,
    redistribution: (point) => point.redistributionHppm,
    burden: (point) => point.burden,
};

// Steps that divide 18 label -0.9, 0 and 0.9.
const elasticityLabelSteps = [1, 3, 9];
const markerSize = 3.5;
/// The upper panel's share of the height both panels have.
const upperShare = 0.55;

/// Draws a point's marker and returns it, for its value to be written on it.
type Marker = (group: Group, x: number, y: number) => { attr(name: string, value: number): unknown };

const markers: Readonly<Record<Series, Marker>> = {
    progressivity: (group, x, y) => group.append('circle').attr('cx', x).attr('cy', y).attr('r', markerSize),
    redistribution: (group, x, y) =>
        group
            .append('rect')
            .attr('x', x - markerSize)
            .attr('y', y - markerSize)
            .attr('width', 2 * markerSize)
            .attr('height', 2 * markerSize),
    burden: (group, x, y) => {
        const r = markerSize + 1;
        return group.append('path').attr('d', `M${x},${y - r}L${x + r},${y}L${x},${y + r}L${x - r},${y}Z`);
    },
};

export function elasticityChart(
    data: ElasticityChartData,
    text: ElasticityChartText,
    format: ChartFormat,
    size?: ChartSize,
): SVGSVGElement {
    const writers = numberWriters(format);
    const frame = createFrame(
        'elasticity-chart',
        text,
        describe(data, text, writers),
        allSeries.map((series) => ({
            label: text.legend[series],
            sample: lineSample(`${series}-line`, (g, x, y) => {
                markers[series](g.append('g').attr('class', `${series}-point`), x, y);
            }),
        })),
        drawingSize(size?.width, size?.height, true),
    );
    const shown = data.points.length > 0;
    const body = frame.body;
    const axisHeight = positionAxisHeight(false);
    const plotsHeight = body.height - 2 * axisHeight - lineHeight - 2 * gap;
    const upperHeight = Math.round(plotsHeight * upperShare);
    const upperTop = body.top;
    const lowerTop = upperTop + upperHeight + axisHeight + 2 * gap;
    const hppm = [...data.points.map(measures.progressivity), ...data.points.map(measures.redistribution)];
    const burdens = data.points.map(measures.burden);
    const upperAxis = valueAxis(Math.min(0, ...hppm), Math.max(0, ...hppm), upperTop + upperHeight, upperTop);
    const lowerHeight = body.top + body.height - axisHeight - lineHeight - 2 - lowerTop;
    const lowerBottom = lowerTop + lowerHeight;
    const lowerAxis = valueAxis(Math.min(0, ...burdens), Math.max(0, ...burdens), lowerBottom, lowerTop);
    const labelsOf = (axis: ValueAxis) => axis.ticks.map((tick) => (shown ? writers.tick(tick, axis.step) : ''));
    const upperLabels = labelsOf(upperAxis);
    const lowerLabels = labelsOf(lowerAxis);
    const left = body.left + valueAxisWidth([...upperLabels, ...lowerLabels]);
    const width = body.left + body.width - gap - left;
    const upper: Box = { left, top: upperTop, width, height: upperHeight };
    const lower: Box = { left, top: lowerTop, width, height: lowerHeight };
    const elasticities = data.points.map((point) => writers.elasticity(point.elasticity));
    const bands = positionBands(Math.max(1, data.points.length), upper);

    drawValueAxis(frame.svg, upperAxis, upperLabels, upper, text.hppmAxis, body.left);
    drawPositionAxis(frame.svg, bands, elasticities, upper, elasticityLabelSteps, '');
    drawValueAxis(frame.svg, lowerAxis, lowerLabels, lower, text.burdenAxis, body.left);
    drawPositionAxis(frame.svg, bands, elasticities, lower, elasticityLabelSteps, text.elasticityAxis);

    const x = (i: number): number => (bands(i) ?? 0) + bands.bandwidth() / 2;
    const readings: Reading[] = [];
    for (const series of allSeries) {
        const scale = series === 'burden' ? lowerAxis.scale : upperAxis.scale;
        const points = data.points.map((point, i): [number, number] => [x(i), scale(measures[series](point))]);
        drawSeries(frame, series, points, data.points);
        points.forEach(([px, py], i) => {
            const point = data.points[i];
            if (point !== undefined) {
                const value = writers.whole(measures[series](point));
                const said = text.point(series, elasticities[i] ?? '', value, point.bound);
                readings.push({ x: px, y: py, text: said });
            }
        });
    }
    makeReadable(frame, readings);
    return frame.svg.node() as SVGSVGElement;
}

function drawSeries(
    frame: Frame,
    series: Series,
    points: readonly [number, number][],
    data: readonly ElasticityPoint[],
): void {
    if (points.length === 0) {
        return;
    }
    frame.svg
        .append('path')
        .attr('class', `${series}-line`)
        .attr('fill', 'none')
        .attr('d', line()(points));
    const group = frame.svg.append('g').attr('class', `${series}-point`);
    data.forEach((point, i) => {
        const [px, py] = points[i] ?? [0, 0];
        markers[series](group, px, py).attr('data-value', measures[series](point));
    });
}

function describe(data: ElasticityChartData, text: ElasticityChartText, writers: NumberWriters): string {
    const withPlace = data.points.map((point) => ({ point, at: writers.elasticity(point.elasticity) }));
    const found: Partial<Record<Series, Extremes>> = {};
    for (const series of allSeries) {
        const pair = extremes(withPlace, ({ point }) => measures[series](point));
        if (pair === undefined) {
            return text.empty;
        }
        found[series] = {
            low: writers.whole(measures[series](pair.low.point)),
            lowAt: pair.low.at,
            high: writers.whole(measures[series](pair.high.point)),
            highAt: pair.high.at,
        };
    }
    return `${text.describe(found as Record<Series, Extremes>)} ${text.keysHint}`.trim();
}
