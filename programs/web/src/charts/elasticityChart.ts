// SPDX-License-Identifier: GPL-3.0-or-later
//
// The chart by elasticity: over the 19 elasticities, the progressivity and
// the redistribution effect (hppm, which hold for every range) in the upper
// panel, and the tax burden of one person in the chosen range (won) in the
// lower one. Two panels, one above the other, give each unit an axis of its
// own at the left, which keeps the plots wide on a phone. The lines differ
// by marker and dash as well as by colour.

import { line, symbol, symbolCircle, symbolDiamond, symbolSquare, type SymbolType } from 'd3-shape';

import {
    drawPositionAxis,
    drawValueAxis,
    positionAxisHeight,
    positionBands,
    valueAxisTitle,
    valueAxisWidth,
} from './axes';
import { createFrame, lineSample, type Box, type Frame } from './frame';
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
/// The upper panel's share of the height both panels have.
const upperShare = 0.55;

// Each line's points are marked by a shape of its own, in square pixels.
const markerShapes: Readonly<Record<Series, SymbolType>> = {
    progressivity: symbolCircle,
    redistribution: symbolSquare,
    burden: symbolDiamond,
};
const markerArea = 48;
const markerBox = 14;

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
            sample: lineSample(`${series}-line`, (id) => markerId(id, series)),
        })),
        drawingSize(size?.width, size?.height, true),
    );
    defineMarkers(frame);
    const shown = data.points.length > 0;
    const body = frame.body;
    const axisHeight = positionAxisHeight(false);
    // Between the panels, room for the upper panel's labels and the lower's highest tick.
    const between = axisHeight + lineHeight;
    const plotsHeight = body.height - axisHeight - between - lineHeight;
    const upperHeight = Math.round(plotsHeight * upperShare);
    const upperTop = body.top;
    const lowerTop = upperTop + upperHeight + between;
    const hppm = [...data.points.map(measures.progressivity), ...data.points.map(measures.redistribution)];
    const burdens = data.points.map(measures.burden);
    const upperAxis = valueAxis(Math.min(0, ...hppm), Math.max(0, ...hppm), upperTop + upperHeight, upperTop);
    const lowerHeight = body.top + body.height - axisHeight - lineHeight - 2 - lowerTop;
    const lowerBottom = lowerTop + lowerHeight;
    const lowerAxis = valueAxis(Math.min(0, ...burdens), Math.max(0, ...burdens), lowerBottom, lowerTop);
    const labelsOf = (axis: ValueAxis) => axis.ticks.map((tick) => (shown ? writers.tick(tick, axis.step) : ''));
    const upperLabels = labelsOf(upperAxis);
    const lowerLabels = labelsOf(lowerAxis);
    const upperTitle = valueAxisTitle(text.hppmAxis, upperHeight);
    const lowerTitle = valueAxisTitle(text.burdenAxis, lowerHeight);
    const titleLines = Math.max(upperTitle.length, lowerTitle.length);
    const left = body.left + valueAxisWidth([...upperLabels, ...lowerLabels], titleLines);
    const width = body.left + body.width - gap - left;
    const upper: Box = { left, top: upperTop, width, height: upperHeight };
    const lower: Box = { left, top: lowerTop, width, height: lowerHeight };
    const elasticities = data.points.map((point) => writers.elasticity(point.elasticity));
    const bands = positionBands(Math.max(1, data.points.length), upper);

    drawValueAxis(frame.svg, upperAxis, upperLabels, upper, upperTitle, body.left);
    drawPositionAxis(frame.svg, bands, elasticities, upper, elasticityLabelSteps, '');
    drawValueAxis(frame.svg, lowerAxis, lowerLabels, lower, lowerTitle, body.left);
    drawPositionAxis(frame.svg, bands, elasticities, lower, elasticityLabelSteps, text.elasticityAxis);

    const x = (i: number): number => (bands(i) ?? 0) + bands.bandwidth() / 2;
    const readings: Reading[] = [];
    for (const series of allSeries) {
        const scale = series === 'burden' ? lowerAxis.scale : upperAxis.scale;
        const points = data.points.map((point, i): [number, number] => [x(i), scale(measures[series](point))]);
        drawSeries(frame, series, points);
        points.forEach(([px, py], i) => {
            const point = data.points[i];
            if (point !== undefined) {
                const value = measures[series](point);
                const say = () => text.point(series, elasticities[i] ?? '', writers.whole(value), point.bound);
                readings.push({ x: px, y: py, say });
            }
        });
    }
    makeReadable(frame, readings);
    return frame.svg.node() as SVGSVGElement;
}

function markerId(frameId: string, series: Series): string {
    return `${frameId}-${series}-marker`;
}

/// Defines each line's marker once, for its path to set at every point: a
/// few elements where a shape for each point would be 57.
function defineMarkers(frame: Frame): void {
    const defs = frame.svg.select('defs');
    for (const series of allSeries) {
        defs.append('marker')
            .attr('id', markerId(frame.id, series))
            .attr('markerUnits', 'userSpaceOnUse')
            .attr('viewBox', `${-markerBox / 2} ${-markerBox / 2} ${markerBox} ${markerBox}`)
            .attr('markerWidth', markerBox)
            .attr('markerHeight', markerBox)
            .append('path')
            .attr('class', `${series}-point`)
            .attr('d', symbol(markerShapes[series], markerArea)());
    }
}

function drawSeries(frame: Frame, series: Series, points: readonly [number, number][]): void {
    if (points.length === 0) {
        return;
    }
    const marker = `url(#${markerId(frame.id, series)})`;
    frame.svg
        .append('path')
        .attr('class', `${series}-line`)
        .attr('fill', 'none')
        .attr('d', line()(points))
        .attr('marker-start', marker)
        .attr('marker-mid', marker)
        .attr('marker-end', marker);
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
