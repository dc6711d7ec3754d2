// SPDX-License-Identifier: GPL-3.0-or-later
//
// Sizes the charts lay themselves out by. Text is measured by estimate, not
// by the browser, so that a chart is laid out the same before it is in the
// page as after, and without forcing the browser to lay out the page.

import { scaleLinear, type ScaleLinear } from 'd3-scale';

export const fontSize = 12;
export const lineHeight = 16;
/// The room around the whole drawing, and between its parts.
export const gap = 6;
export const tickSize = 5;

const defaultWidth = 640;
/// The narrowest drawing laid out: narrower boxes scale it down.
const narrowestWidth = 280;

/// An estimate of the width of `text` at `size` in a sans-serif font, on the
/// wide side (as wide as the widest common sans-serif fonts): wide (CJK)
/// characters a whole em, capitals 0.68, digits 0.64, small letters 0.58,
/// spaces and punctuation 0.34.
export function textWidth(text: string, size = fontSize): number {
    let ems = 0;
    for (const character of text) {
        const code = character.codePointAt(0) ?? 0;
        if (code >= 0x1100 && isWide(code)) {
            ems += 1;
        } else if (character >= 'A' && character <= 'Z') {
            ems += 0.68;
        } else if ((character >= '0' && character <= '9') || character === '%') {
            ems += 0.64;
        } else if (character.toLowerCase() !== character.toUpperCase()) {
            ems += 0.58;
        } else {
            ems += 0.34;
        }
    }
    return ems * size;
}

function isWide(code: number): boolean {
    return (
        (code >= 0x1100 && code <= 0x115f) ||
        (code >= 0x2e80 && code <= 0xa4cf) ||
        (code >= 0xac00 && code <= 0xd7a3) ||
        (code >= 0xf900 && code <= 0xfaff) ||
        (code >= 0xfe30 && code <= 0xfe4f) ||
        (code >= 0xff00 && code <= 0xff60) ||
        (code >= 0xffe0 && code <= 0xffe6) ||
        code >= 0x20000
    );
}

/// The text broken into at most `maxLines` lines of at most `width`, at
/// spaces or between wide characters; what does not fit ends in an ellipsis.
export function wrapText(text: string, width: number, maxLines: number): string[] {
    const words = text.split(/(?<= )|(?<=[\u2e80-\ua4cf\uff00-\uff60])/u).filter((word) => word !== '');
    const lines: string[] = [];
    let line = '';
    for (const word of words) {
        if (line !== '' && textWidth((line + word).trimEnd()) > width) {
            lines.push(line.trimEnd());
            line = '';
        }
        line += word;
    }
    if (line.trim() !== '') {
        lines.push(line.trimEnd());
    }
    if (lines.length <= maxLines) {
        return lines;
    }
    const kept = lines.slice(0, maxLines);
    let last = kept[maxLines - 1] ?? '';
    while (last !== '' && textWidth(last + '…') > width) {
        last = last.slice(0, -1);
    }
    kept[maxLines - 1] = last + '…';
    return kept;
}

/// Of `count` labels at most `widest` wide, each under one of `count` equal
/// bands of a plot `plotWidth` wide, which every step-th to show: the smallest
/// of `steps` at which they fit whole with room between them, else the last.
export function labelStep(count: number, widest: number, plotWidth: number, steps: readonly number[]): number {
    const room = widest + 2 * gap;
    for (const step of steps) {
        if ((plotWidth / count) * step >= room) {
            return step;
        }
    }
    return steps[steps.length - 1] ?? 1;
}

/// The indices 0..count-1 at every step-th place, from the first.
export function everyStep(count: number, step: number): number[] {
    const indices: number[] = [];
    for (let i = 0; i < count; i += step) {
        indices.push(i);
    }
    return indices;
}

export interface ValueAxis {
    readonly scale: ScaleLinear<number, number>;
    readonly ticks: number[];
    readonly step: number;
}

/// A scale from low..high (zero always included) onto bottom..top in round
/// steps, about one tick for every 50 pixels.
export function valueAxis(low: number, high: number, bottom: number, top: number): ValueAxis {
    let from = Math.min(low, 0);
    let to = Math.max(high, 0);
    if (!(to > from)) {
        to = from + 1;
    }
    if (!Number.isFinite(from) || !Number.isFinite(to)) {
        from = 0;
        to = 1;
    }
    const tickCount = Math.max(2, Math.min(8, Math.round((bottom - top) / 50)));
    const scale = scaleLinear().domain([from, to]).range([bottom, top]).nice(tickCount);
    const ticks = scale.ticks(tickCount);
    const step = ticks.length > 1 ? (ticks[1] ?? 0) - (ticks[0] ?? 0) : 1;
    return { scale, ticks, step };
}

/// The drawing's size for a box `width` wide: its height follows its width
/// within limits, taller on narrow screens where the plot would be flat.
export function drawingSize(width: number | undefined, height: number | undefined, tall: boolean) {
    const w = Math.max(narrowestWidth, Math.round(width !== undefined && width > 0 ? width : defaultWidth));
    const base = tall ? 1.5 * w : 0.62 * w;
    const [lowest, highest] = tall ? [400, 520] : [300, 400];
    const h = height !== undefined && height > 0 ? height : Math.min(Math.max(base, lowest), highest);
    return { width: w, height: Math.round(h) };
}
