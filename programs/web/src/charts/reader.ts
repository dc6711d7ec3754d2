// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reading a chart with the keys, as Levora Distribution's charts read: the
// chart takes the focus, the arrow keys (Home, End) move through its values
// one by one, a ring marks the value, the caption shows its text and a live
// region announces it; Escape or leaving the chart ends the reading. The
// pointer shows the value nearest to it the same way, without a word. Which
// values there are, where they stand and what they say is the chart's to tell.

import { writeLines, type Frame } from './frame';
import { gap, wrapText } from './layout';

/// A value the keys read: where its ring goes in the drawing, and its text,
/// worded only when read.
export interface Reading {
    readonly x: number;
    readonly y: number;
    readonly say: () => string;
}

const ringRadius = 7;
const stoppers = new WeakMap<SVGSVGElement, () => void>();

/// Lets the keys read `readings` of the frame's chart, in their order.
export function makeReadable(frame: Frame, readings: readonly Reading[]): void {
    const svg = frame.svg;
    const node = svg.node();
    if (node === null) {
        return;
    }
    const ring = svg
        .append('circle')
        .attr('class', 'reading-ring')
        .attr('r', ringRadius)
        .attr('visibility', 'hidden');
    const caption = svg.select<SVGTextElement>('text.caption');
    const captionWidth = frame.width - 2 * gap;
    let position = -1;

    const show = (text: string): void => {
        writeLines(caption, wrapText(text, captionWidth, frame.captionLines));
    };
    const read = (next: number, aloud: boolean): void => {
        const reading = readings[next];
        if (reading === undefined) {
            return;
        }
        position = next;
        ring.attr('cx', reading.x).attr('cy', reading.y).attr('visibility', 'visible');
        node.dataset['reading'] = String(next);
        const text = reading.say();
        show(text);
        if (aloud) {
            announce(text);
        }
    };
    const stop = (): void => {
        if (position < 0) {
            return;
        }
        position = -1;
        ring.attr('visibility', 'hidden');
        delete node.dataset['reading'];
        show(frame.caption);
    };

    svg.on('keydown', (event: KeyboardEvent) => {
        const last = readings.length - 1;
        switch (event.key) {
            case 'ArrowRight':
            case 'ArrowDown':
                read(Math.min(position + 1, last), true);
                break;
            case 'ArrowLeft':
            case 'ArrowUp':
                read(Math.max(position - 1, 0), true);
                break;
            case 'Home':
                read(0, true);
                break;
            case 'End':
                read(last, true);
                break;
            case 'Escape':
                stop();
                break;
            default:
                return;
        }
        event.preventDefault();
    });
    svg.on('blur', stop);
    svg.on('pointermove', (event: PointerEvent) => {
        const toDrawing = node.getScreenCTM()?.inverse();
        if (toDrawing !== undefined) {
            const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(toDrawing);
            read(nearest(readings, at.x, at.y), false);
        }
    });
    svg.on('pointerleave', () => {
        if (document.activeElement !== node) {
            stop();
        }
    });
    stoppers.set(node, stop);
}

/// The position of the reading nearest to x, y: of those nearest across
/// (a bar's, or the points at one elasticity), the nearest up or down.
function nearest(readings: readonly Reading[], x: number, y: number): number {
    const across = Math.min(...readings.map((reading) => Math.abs(reading.x - x)));
    let best = -1;
    readings.forEach((reading, i) => {
        const inColumn = Math.abs(Math.abs(reading.x - x) - across) < 0.5;
        if (inColumn && (best < 0 || Math.abs(reading.y - y) < Math.abs((readings[best]?.y ?? 0) - y))) {
            best = i;
        }
    });
    return best;
}

/// Announces the text through one visually hidden live region, made when the
/// page first needs it and shared by every chart, so that a chart drawn anew
/// never takes a reading's announcement away with it.
function announce(text: string): void {
    const region = liveRegion();
    // The same text twice is announced twice only if the region changes between.
    region.textContent = '';
    region.textContent = text;
}

function liveRegion(): HTMLElement {
    const existing = document.getElementById('levora-chart-reading');
    if (existing !== null) {
        return existing;
    }
    const region = document.createElement('div');
    region.id = 'levora-chart-reading';
    region.setAttribute('role', 'status');
    region.setAttribute('aria-live', 'polite');
    region.setAttribute('aria-atomic', 'true');
    // Hidden from sight, not from the screen reader.
    Object.assign(region.style, {
        position: 'absolute',
        width: '1px',
        height: '1px',
        margin: '-1px',
        padding: '0',
        overflow: 'hidden',
        clip: 'rect(0 0 0 0)',
        whiteSpace: 'nowrap',
        border: '0',
    });
    document.body.append(region);
    return region;
}

/// Ends the keys' reading of the chart, if any: an exported chart shows no reading.
export function stopReading(svg: SVGSVGElement): void {
    stoppers.get(svg)?.();
}
