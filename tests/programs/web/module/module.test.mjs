// SPDX-License-Identifier: GPL-3.0-or-later
// The web module against the native levora-estimate: every document the page
// reads its cells from must be levora-estimate's standard output, byte for
// byte, for accepted and rejected revenues alike.
//   node --test tests/programs/web/module/
// LEVORA_MODULE and LEVORA_ESTIMATE name the module and the program
// (build/web/module/levora-module.js and the ci build's levora-estimate).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, test } from 'node:test';

const root = resolve(fileURLToPath(import.meta.url), '../../../../..');
const modulePath = process.env.LEVORA_MODULE ?? join(root, 'build/web/module/levora-module.js');
const estimatePath = process.env.LEVORA_ESTIMATE ?? join(root, 'build/ci/programs/levora-estimate/levora-estimate');

// levora-estimate's standard output; a rejection (status 1) writes the whole document too.
function estimate(...args) {
    const run = spawnSync(estimatePath, args, { encoding: 'utf8', maxBuffer: 1 << 24 });
    assert.ok(run.status === 0 || run.status === 1, `levora-estimate ${args.join(' ')}: ${run.stderr}`);
    return run.stdout;
}

// Accepted revenues over the whole range and in every notation the script
// reads, revenues that round, and rejected ones.
const revenues = ['100', '-0.5', '0.0001', '-0.0001', '202.9413', '-202.9413', '12.3456', '150.12345', '1e2',
    '+7', '0.00004', 'abc', '0', '300', '1e999', '', '１００ é'];
const formats = ['csv', 'json', 'text'];
const someElasticities = ['-0.9', '0', '0.5', '0.9', '0.35'];
const ranges = ['1', '9', '25', '26', ' 6000 to  6999'];

let levora;
before(async () => {
    assert.ok(existsSync(modulePath), `${modulePath} is missing: run tools/build-web`);
    assert.ok(existsSync(estimatePath), `${estimatePath} is missing: build levora-estimate with the ci preset`);
    levora = await createRequire(import.meta.url)(modulePath)();
});

// One table: each row the module's function, its arguments and levora-estimate's.
function* documents() {
    const names = JSON.parse(levora.elasticityNames());
    for (const revenue of revenues) {
        for (const format of formats) {
            for (const e of someElasticities) {
                yield ['tableDocument', [revenue, e, format], ['--table', revenue, e]];
            }
            for (const range of ranges) {
                yield ['byElasticityDocument', [revenue, range, format], ['--by-elasticity', revenue, range]];
            }
            yield ['gridDocument', [revenue, format], ['--grid', revenue]];
            yield ['compareDocument', [revenue, '0.3', '100', '-0.4', format], ['--compare', revenue, '0.3', '100', '-0.4']];
            yield ['compareDocument', ['100', '0.3', revenue, 'x', format], ['--compare', '100', '0.3', revenue, 'x']];
        }
    }
    for (const e of names) {
        yield ['tableDocument', ['100', e, 'csv'], ['--table', '100', e]];
        yield ['compareDocument', ['-50.5', e, '150', '0.3', 'csv'], ['--compare', '-50.5', e, '150', '0.3']];
    }
    for (const format of ['tsv', 'jsonl']) {
        yield ['gridDocument', ['100', format], ['--grid', '100']];
        yield ['compareDocument', ['100', '0.3', '100', '-0.4', format], ['--compare', '100', '0.3', '100', '-0.4']];
    }
}

test('every document is levora-estimate\'s output byte for byte', () => {
    let count = 0;
    for (const [name, args, command] of documents()) {
        const format = args.at(-1);
        assert.equal(levora[name](...args), estimate(...command, '--format', format), `${command.join(' ')} ${format}`);
        count += 1;
    }
    assert.ok(count > 500, `${count} documents compared`);
});

test("the grid's cells are its document's numbers", () => {
    const bounds = ['', 'upper', 'lower'];
    for (const revenue of revenues) {
        const [header, ...lines] = levora.gridDocument(revenue, 'csv').trimEnd().split('\n');
        const column = (name) => header.split(',').indexOf(name);
        const rows = lines.map((line) => line.split(','));
        const expected = rows[0][column('status')] === 'ok'
            ? rows.flatMap((row) => [Number(row[column('burden')]), bounds.indexOf(row[column('bound')]),
                row[column('tax_exceeds_income')] === 'TRUE' ? 1 : 0])
            : [];
        assert.deepEqual([...levora.gridCells(revenue)], expected, revenue);
    }
});

test('an unknown format gives no document', () => {
    assert.equal(levora.gridDocument('100', 'xml'), '');
});

test('the lists and the version are levora-estimate\'s', () => {
    const lists = estimate('--lists');
    const elasticities = JSON.parse(levora.elasticityNames());
    const rangeNames = JSON.parse(levora.rangeNames());
    assert.equal([elasticities.length, rangeNames.length].join(), '19,25');
    const listed = ['Elasticities:', ...elasticities.map((e) => `  ${e}`), 'Income ranges (won):',
        ...rangeNames.map((name, i) => `${String(i + 1).padStart(4)}  ${name}`)];
    assert.equal(lists, listed.join('\n') + '\n');
    assert.equal(`levora-estimate ${levora.version()}\n`, estimate('--version'));
});

test('readRevenue reads, rounds and checks in the given notation', () => {
    const rows = [
        // text, decimal, group, verdict, revenue
        ['100,5', ',', '.', 'ok', '100.5'],
        [' 150,12345', ',', '.', 'ok', '150.1234'],
        ['-0,00005', ',', '.', 'zero', null],
        ['1.234,5', ',', '.', 'too_large', null],
        ['100.5', ',', '.', 'not_a_number', null],
        ['100.5', '.', ',', 'ok', '100.5'],
        ['1,5', '.', ',', 'not_a_number', null],
        ['1\u202f000,5', ',', '\u202f', 'too_large', null],
        ['1,000', '.', ',', 'too_large', null],
        ['202.94135', '.', '', 'too_large', null],
        ['-1e2', '.', ',', 'ok', '-100'],
        ['abc', '.', ',', 'not_a_number', null],
        ['1e999', '.', ',', 'not_a_number', null],
    ];
    for (const [text, decimal, group, verdict, revenue] of rows) {
        const read = JSON.parse(levora.readRevenue(text, decimal, group));
        assert.deepEqual([read.verdict, read.revenue], [verdict, revenue], `"${text}" with "${decimal}" "${group}"`);
        if (revenue !== null) {
            assert.match(estimate('--table', revenue, '0.5', '--format', 'csv'), /\nok,/);
        }
    }
    // The largest magnitude is accepted, and a step of the rounding beyond it is not.
    const { largest } = JSON.parse(levora.readRevenue('1', '.', ''));
    for (const sign of ['', '-']) {
        assert.equal(JSON.parse(levora.readRevenue(sign + largest, '.', '')).verdict, 'ok');
        const beyond = (Number(largest) + 0.0001).toFixed(4);
        assert.equal(JSON.parse(levora.readRevenue(sign + beyond, '.', '')).verdict, 'too_large');
    }
});

test('whoPays gives the runs of the tax changes levora-estimate writes', () => {
    for (const [r, e, r2, e2] of [['100', '0.3', '100', '-0.4'], ['100', '0.3', '100', '0.3'], ['50', '0', '100', '0.9'],
        ['-100', '0.5', '100', '0.5'], ['abc', '0.3', '100', '-0.4'], ['100', '0.3', '100', '0.35']]) {
        const runs = [];
        for (const line of estimate('--compare', r, e, r2, e2, '--format', 'csv').trimEnd().split('\n').slice(1)) {
            const [status, range, , , , , , , , , change] = line.split(',');
            if (status !== 'ok') {
                break;
            }
            const move = Number(change) > 0 ? 'more' : Number(change) < 0 ? 'less' : 'same';
            if (runs.at(-1)?.move === move) {
                runs.at(-1).last = Number(range);
            } else {
                runs.push({ first: Number(range), last: Number(range), move });
            }
        }
        assert.deepEqual(JSON.parse(levora.whoPays(r, e, r2, e2)), runs, `${r} ${e} ${r2} ${e2}`);
    }
});

test('command gives the levora-estimate command of the view, which writes the view\'s document', () => {
    const rows = [
        // view, revenue, elasticity, range, reform revenue, reform elasticity, separators, command
        ['ranges', '1.234,5', '-0.4', '9', '', '', [',', '.'], 'levora-estimate --table 1234.5 -0.4'],
        ['elasticities', ' 150,12345', '0.5', ' 6000 to  6999', '', '', [',', '.'], 'levora-estimate --by-elasticity 150.1234 9'],
        ['grid', '100.5', '0.5', '9', '', '', [',', '.'], "levora-estimate --grid 'not a number: 100.5'"],
        ['compare', '100', '0.30', '9', '-50.5', '-0.4', [], 'levora-estimate --compare 100 0.3 -50.5 -0.4'],
        ['ranges', "it's", '0.3', '9', '', '', [], "levora-estimate --table 'it'\\''s' 0.3"],
        ['grid', '--help', '0.3', '9', '', '', [], 'levora-estimate --grid -- --help'],
        ['tables', '100', '0.3', '9', '', '', [], ''],
    ];
    for (const [view, r, e, range, r2, e2, separators, expected] of rows) {
        assert.equal(levora.command(view, r, e, range, r2, e2, ...separators), expected, `${view} "${r}"`);
    }
    // Run through a shell, the command writes what the module gives for the same view.
    const typed = levora.command('compare', '100', '0.3', '9', '-50,5', '-0.4', ',', '.');
    const run = spawnSync('/bin/sh', ['-c', `${typed.replace('levora-estimate', '"$0"')} --format csv`, estimatePath],
        { encoding: 'utf8' });
    assert.equal(run.stdout, levora.compareDocument('100', '0.3', '-50.5', '-0.4', 'csv'));
});
