// SPDX-License-Identifier: GPL-3.0-or-later
//
// What every chart's drawing has around its plot: the `<svg>` with its name
// and text alternative, a background, the caption above and the legend under
// it. Colours are classes that charts.css maps to custom properties, so that
// a chart follows the page's light or dark look without being drawn again.

import { create, type Selection } from 'd3-selection';

import { fontSize, gap, lineHeight, textWidth, wrapText } from './layout';
import type { CommonText } from './types';

export type Svg = Selection<SVGSVGElement, undefined, null, undefined>;
export type Group = Selection<SVGGElement, undefined, null, undefined>;

/// A legend entry: its text and how to draw its sample in a 16 × 10 box,
/// given the frame's id.
export interface LegendEntry {
    readonly label: string;
    readonly sample: (sample: Group, id: string) => void;
}

export interface Box {
    readonly left: number;
    readonly top: number;
    readonly width: number;
    readonly height: number;
}

export interface Frame {
    readonly svg: Svg;
    readonly width: number;
    readonly height: number;
    /// Below the caption and the legend, to the drawing's edges less a gap.
    readonly body: Box;
    /// The caption's lines, which the keys' reading shows its value in.
    readonly captionLines: number;
    readonly caption: string;
    /// A prefix for ids unique in the page.
    readonly id: string;
}

const sampleWidth = 16;
const sampleHeight = 10;

let drawings = 0;

export function createFrame(
    kind: string,
    text: CommonText,
    description: string,
    legend: readonly LegendEntry[],
    size: { width: number; height: number },
): Frame {
    drawings += 1;
    const id = `levora-${kind}-${drawings}`;
    const { width, height } = size;
    const svg = create('svg')
        .attr('class', `levora-chart levora-${kind}`)
        .attr('viewBox', `0 0 ${width} ${height}`)
        .attr('role', 'img')
        .attr('tabindex', 0)
        .attr('font-size', fontSize)
        .attr('aria-labelledby', `${id}-title`)
        .attr('aria-describedby', `${id}-desc`);
    svg.append('title').attr('id', `${id}-title`).text(text.title);
    svg.append('desc').attr('id', `${id}-desc`).text(description);
    svg.append('defs');
    svg.append('rect').attr('class', 'background').attr('width', width).attr('height', height);

    // The caption takes as many lines as it needs, and at least two on a
    // narrow drawing, where the keys' reading of a value needs them.
    const textWidthAvailable = width - 2 * gap;
    const lines = wrapText(text.caption, textWidthAvailable, 3);
    const captionLines = Math.max(lines.length, width < 600 ? 2 : 1);
    const caption = svg.append('text').attr('class', 'caption').attr('x', width / 2).attr('text-anchor', 'middle');
    writeLines(caption, lines);

    const legendTop = gap + captionLines * lineHeight;
    const legendRows = drawLegend(svg, id, legend, legendTop, width);
    // Half a line more, for the label of the highest tick, centred on the plot's top.
    const top = legendTop + legendRows * lineHeight + gap + fontSize / 2;
    const body = { left: gap, top, width: width - 2 * gap, height: height - top - gap };
    return { svg, width, height, body, captionLines, caption: text.caption, id };
}

/// Writes `lines` into the caption, one `<tspan>` a line from the top.
export function writeLines(caption: Selection<SVGTextElement, undefined, null, undefined>, lines: string[]): void {
    caption.selectAll('tspan').remove();
    lines.forEach((line, i) => {
        caption
            .append('tspan')
            .attr('x', caption.attr('x'))
            .attr('y', gap + fontSize + i * lineHeight)
            .text(line);
    });
}

function drawLegend(svg: Svg, id: string, legend: readonly LegendEntry[], top: number, width: number): number {
    const group = svg.append('g').attr('class', 'legend');
    const rows: { entry: LegendEntry; width: number }[][] = [[]];
    let rowWidth = 0;
    for (const entry of legend) {
        const entryWidth = sampleWidth + 4 + textWidth(entry.label);
        const row = rows[rows.length - 1] ?? [];
        if (row.length > 0 && rowWidth + 2 * gap + entryWidth > width - 2 * gap) {
            rows.push([]);
            rowWidth = 0;
        }
        rowWidth += (rowWidth > 0 ? 2 * gap : 0) + entryWidth;
        rows[rows.length - 1]?.push({ entry, width: entryWidth });
    }
    rows.forEach((row, r) => {
        const total = row.reduce((sum, item) => sum + item.width, 0) + 2 * gap * (row.length - 1);
        let x = (width - total) / 2;
        const y = top + r * lineHeight;
        for (const { entry, width: entryWidth } of row) {
            const sample = group
                .append('g')
                .attr('transform', `translate(${x},${y + (lineHeight - sampleHeight) / 2})`);
            entry.sample(sample, id);
            group
                .append('text')
                .attr('x', x + sampleWidth + 4)
                .attr('y', y + fontSize)
                .text(entry.label);
            x += entryWidth + 2 * gap;
        }
    });
    return legend.length === 0 ? 0 : rows.length;
}

/// Legend samples.
export function barSample(className: string): (sample: Group) => void {
    return (sample) => {
        sample.append('rect').attr('class', className).attr('width', sampleWidth).attr('height', sampleHeight);
    };
}

/// A line across the sample, with the marker of the given id in its middle.
export function lineSample(
    className: string,
    markerId?: (frameId: string) => string,
): (sample: Group, frameId: string) => void {
    return (sample, frameId) => {
        const y = sampleHeight / 2;
        const line = sample
            .append('polyline')
            .attr('class', className)
            .attr('fill', 'none')
            .attr('points', `0,${y} ${sampleWidth / 2},${y} ${sampleWidth},${y}`);
        if (markerId !== undefined) {
            line.attr('marker-mid', `url(#${markerId(frameId)})`);
        }
    };
}

/** Draws a line of class `className` across the whole plot at height `y`. */
export function lineAcross(
    svg: Svg,
    plot: Box,
    className: string,
    y: number,
): Selection<SVGLineElement, undefined, null, undefined> {
    return svg
        .append('line')
        .attr('class', className)
        .attr('x1', plot.left)
        .attr('x2', plot.left + plot.width)
        .attr('y1', y)
        .attr('y2', y);
}
