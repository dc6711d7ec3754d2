// SPDX-License-Identifier: GPL-3.0-or-later
//
// A chart as a standalone SVG document, for the page's "Download chart": the
// colours and the font the page's style sheet gives the chart are written
// into the copy, so that it looks the same in any viewer, without the page.

import { stopReading } from './reader';

const svgNamespace = 'http://www.w3.org/2000/svg';

// What charts.css and the page's font set, and a viewer must be told.
const paintProperties = ['fill', 'stroke', 'stroke-width', 'stroke-dasharray', 'opacity'] as const;
const fontProperties = ['font-family', 'font-size', 'font-weight'] as const;

/// The chart, which must be in the page, as the text of an SVG document.
export function exportSvg(svg: SVGSVGElement): string {
    stopReading(svg);
    const copy = svg.cloneNode(true) as SVGSVGElement;
    if (svg.isConnected) {
        inlineStyles(svg, copy);
    }
    const box = svg.viewBox.baseVal;
    copy.setAttribute('width', String(box.width));
    copy.setAttribute('height', String(box.height));
    copy.removeAttribute('tabindex');
    copy.removeAttribute('data-reading');
    copy.querySelectorAll('.reading-ring').forEach((ring) => ring.remove());
    const text = new XMLSerializer().serializeToString(copy);
    // A copy made in an HTML page carries the SVG namespace on its element;
    // the serializer writes it, but a copy from elsewhere needs it said.
    const declared = `xmlns="${svgNamespace}"`;
    const withNamespace = text.includes(declared) ? text : text.replace('<svg', `<svg ${declared}`);
    return `<?xml version="1.0" encoding="UTF-8"?>\n${withNamespace}\n`;
}

function inlineStyles(original: SVGSVGElement, copy: SVGSVGElement): void {
    const sources = [original, ...Array.from(original.querySelectorAll('*'))];
    const targets = [copy, ...Array.from(copy.querySelectorAll('*'))];
    sources.forEach((source, i) => {
        const target = targets[i];
        if (target === undefined || source.namespaceURI !== svgNamespace) {
            return;
        }
        const style = getComputedStyle(source);
        const hasText = source === original || source.localName === 'text';
        const wanted = hasText ? [...paintProperties, ...fontProperties] : paintProperties;
        for (const property of wanted) {
            const value = style.getPropertyValue(property);
            if (value !== '') {
                target.setAttribute(property, value);
            }
        }
    });
}
