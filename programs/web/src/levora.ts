// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's WebAssembly module behind one typed interface, created once.
// Every function takes and returns texts in Levora's fixed notation, as
// levora-estimate reads and writes them, but for the grid's cells, which come
// as the very doubles its document writes; the page never re-renders a
// number the module wrote as text.

export type View = 'ranges' | 'elasticities' | 'grid' | 'compare';
export type DocumentFormat = 'text' | 'csv' | 'tsv' | 'json' | 'jsonl';
export type Verdict = 'ok' | 'not_a_number' | 'zero' | 'too_large';
export type Move = 'more' | 'less' | 'same';

export interface RevenueReading {
    readonly verdict: Verdict;
    /** The rounded revenue in fixed notation, or null when rejected. */
    readonly revenue: string | null;
    /** The largest accepted magnitude, fixed notation. */
    readonly largest: string;
}

export interface RangeRun {
    readonly first: number;
    readonly last: number;
    readonly move: Move;
}

/** The functions the module exports (embind), as the module's build defines them. */
interface RawModule {
    readRevenue(text: string, decimalSeparator: string, groupSeparator: string): string;
    tableDocument(revenue: string, elasticity: string, format: DocumentFormat): string;
    byElasticityDocument(revenue: string, range: string, format: DocumentFormat): string;
    gridDocument(revenue: string, format: DocumentFormat): string;
    gridCells(revenue: string): GridCells;
    compareDocument(
        revenue: string,
        elasticity: string,
        reformRevenue: string,
        reformElasticity: string,
        format: DocumentFormat,
    ): string;
    whoPays(revenue: string, elasticity: string, reformRevenue: string, reformElasticity: string): string;
    command(
        view: View,
        revenue: string,
        elasticity: string,
        range: string,
        reformRevenue: string,
        reformElasticity: string,
        decimalSeparator: string,
        groupSeparator: string,
    ): string;
    elasticityNames(): string;
    rangeNames(): string;
    version(): string;
}

/** The documents of levora-estimate's commands, as the module writes them. */
type Documents = Pick<RawModule, 'tableDocument' | 'byElasticityDocument' | 'gridDocument' | 'compareDocument'>;

/** How a burden relates to its range's own: the grid's cells code it 0, 1 or 2. */
export const gridBounds = ['', 'upper', 'lower'] as const;

/**
 * The grid's cells in the order of its document (ranges within
 * elasticities), three numbers a cell: the burden, its bound (an index of
 * `gridBounds`) and whether the tax exceeds the income (1) or not (0); empty
 * for a rejected revenue. The burden is the very number the document writes.
 */
export type GridCells = Float64Array;

/** The module's functions with their JSON answers read. */
export interface Levora extends Documents {
    readRevenue(text: string, decimalSeparator: string, groupSeparator: string): RevenueReading;
    gridCells(revenue: string): GridCells;
    whoPays(revenue: string, elasticity: string, reformRevenue: string, reformElasticity: string): RangeRun[];
    /** The levora-estimate command of a view, the revenues as typed with these separators. */
    command(scenario: TypedScenario, decimalSeparator: string, groupSeparator: string): string;
    readonly elasticityNames: readonly string[];
    readonly rangeNames: readonly string[];
    readonly version: string;
}

export interface TypedScenario {
    readonly view: View;
    readonly revenue: string;
    readonly elasticity: string;
    readonly range: string;
    readonly reformRevenue: string;
    readonly reformElasticity: string;
}

/** The instantiation the module's factory leaves to the page: given its imports, the page starts it and hands the instance back. */
type ReceiveInstance = (instance: WebAssembly.Instance) => void;
interface FactoryOptions {
    instantiateWasm(imports: WebAssembly.Imports, receive: ReceiveInstance): object;
}
type Factory = (options: FactoryOptions) => Promise<RawModule>;

function wrap(raw: RawModule): Levora {
    return {
        readRevenue: (text, decimal, group) => JSON.parse(raw.readRevenue(text, decimal, group)) as RevenueReading,
        tableDocument: (r, e, f) => raw.tableDocument(r, e, f),
        byElasticityDocument: (r, p, f) => raw.byElasticityDocument(r, p, f),
        gridDocument: (r, f) => raw.gridDocument(r, f),
        gridCells: (r) => raw.gridCells(r),
        compareDocument: (r, e, r2, e2, f) => raw.compareDocument(r, e, r2, e2, f),
        whoPays: (r, e, r2, e2) => JSON.parse(raw.whoPays(r, e, r2, e2)) as RangeRun[],
        command: (s, decimal, group) =>
            raw.command(s.view, s.revenue, s.elasticity, s.range, s.reformRevenue, s.reformElasticity, decimal, group),
        elasticityNames: JSON.parse(raw.elasticityNames()) as string[],
        rangeNames: JSON.parse(raw.rangeNames()) as string[],
        version: raw.version(),
    };
}

/** Bytes from base64: natively where the browser can, else through atob. */
function fromBase64(text: string): Uint8Array<ArrayBuffer> {
    const native = (Uint8Array as { fromBase64?: (text: string) => Uint8Array<ArrayBuffer> }).fromBase64;
    if (typeof native === 'function') {
        return native(text);
    }
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i += 1) {
        bytes[i] = binary.charCodeAt(i);
    }
    return bytes;
}

/** The module's WebAssembly, which the page's build placed in a data block (`#levora-wasm`) as base64. */
function wasmBytes(): Uint8Array<ArrayBuffer> {
    const text = document.getElementById('levora-wasm')?.textContent?.trim() ?? '';
    if (text === '') {
        throw new Error('the WebAssembly is missing');
    }
    return fromBase64(text);
}

/**
 * Creates the module that the page's build placed before this script
 * (`createLevora`); rejects where WebAssembly is missing or fails to start.
 * The browser compiles the WebAssembly away from the page's thread, from
 * the moment this is called: the page can do other work meanwhile.
 */
export async function createModule(): Promise<Levora> {
    if (typeof WebAssembly !== 'object') {
        throw new Error('WebAssembly is unavailable');
    }
    const factory = (globalThis as { createLevora?: Factory }).createLevora;
    if (typeof factory !== 'function') {
        throw new Error('the module is missing');
    }
    const bytes = wasmBytes();
    let failed: (reason: unknown) => void = () => undefined;
    const failure = new Promise<never>((_, reject) => (failed = reject));
    const instantiateWasm = (imports: WebAssembly.Imports, receive: ReceiveInstance): object => {
        WebAssembly.instantiate(bytes, imports).then((result) => receive(result.instance), failed);
        return {};
    };
    return wrap(await Promise.race([factory({ instantiateWasm }), failure]));
}
