#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks levora-estimate's documents as a script reads them.

  documents.py types PROGRAM
      every key of the JSON and JSON lines rows keeps one type in every row
  documents.py examples PROGRAM SOURCE_DIR
      runs every example of the README's section "Levora in scripts" and of
      the manual pages' EXAMPLES, as printed, with PROGRAM first on the PATH;
      exits 77 (skipped) where R or pandas is missing
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def json_type(value):
    if value is None:
        return None
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, int):
        return "integer"
    return {float: "number", str: "string"}[type(value)]


# The keys' types as the manual page gives them; an integer is a number too.
EXPECTED = {"revenue": "number", "elasticity": "number", "range": "integer", "range_income": "integer",
            "burden": "integer", "progressivity_hppm": "integer", "redistribution_hppm": "integer",
            "tax_exceeds_income": "boolean", "revenue_input": "string", "elasticity_input": "string",
            "range_input": "string", "bound": "string", "status": "string"}


def check_types(program):
    batch = ("ID;Revenue;elasticity;range;label\n1;100;0.5;9;a\n2;100,5;.5;9;b\n3;200;-0.9;1;c\n"
             "4;100;0.55;x;d\n5;100\n6;-100;-0;25;\n")
    runs = [["--batch", "-", "--format", "jsonl"], ["--grid", "abc", "--format", "jsonl"],
            ["--table", "100", "0.7", "--format", "json"], ["--by-elasticity", "100", "99", "--format", "json"]]
    types = {}
    failures = []
    for arguments in runs:
        done = subprocess.run([program, *arguments], input=batch, capture_output=True, text=True)
        text = done.stdout
        rows = json.loads(text)["rows"] if "json" in arguments else [json.loads(line) for line in text.splitlines()]
        if not rows:
            failures.append(f"{arguments} gives no rows")
        for row in rows:
            for key, value in row.items():
                kind = json_type(value)
                if kind is None:
                    continue
                if key == "revenue" and kind == "integer":
                    kind = "number"
                if key == "elasticity" and kind == "integer":
                    kind = "number"  # 0 is written without a point
                seen = types.setdefault(key, kind)
                if seen != kind:
                    failures.append(f"{key} is {seen} in one row and {kind} in another: {row}")
    for key, kind in EXPECTED.items():
        if types.get(key) != kind:
            failures.append(f"{key} is {types.get(key)}, not {kind}")
    return failures


def readme_examples(source):
    with open(os.path.join(source, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    section = text.split("## Levora in scripts", 1)[1].split("\n## ", 1)[0]
    return [(language, code) for language, code in re.findall(r"```(\w+)\n(.*?)```", section, re.S)]


def man_examples(source):
    examples = []
    for folder, _, names in os.walk(source):
        if "build" in os.path.relpath(folder, source).split(os.sep)[:1]:
            continue
        for name in sorted(n for n in names if n.endswith(".1.in")):
            with open(os.path.join(folder, name), encoding="utf-8") as page:
                text = page.read()
            for block in re.findall(r"\.SH EXAMPLES\n\.nf\n(.*?)\.fi\n", text, re.S):
                # The roff escapes as man prints them.
                examples.append(("sh", block.replace("\\-", "-").replace("\\\\", "\\")))
    return examples


def python_with_pandas():
    for candidate in ("python3", "/usr/bin/python3"):
        path = shutil.which(candidate)
        if path and subprocess.run([path, "-c", "import pandas"], capture_output=True).returncode == 0:
            return path
    return None


# Run after an example in its own interpreter: what the example is there to show.
AFTERWARDS = {
    "r": '\nif (exists("cases")) stopifnot(is.numeric(cases$revenue), is.logical(cases$tax_exceeds_income))'
         '\nif (exists("ranges")) stopifnot(nrow(ranges) == 25, is.numeric(ranges$progressivity_hppm))'
         '\nrejected <- read.csv(pipe("printf \'id,revenue,elasticity,range\\\\nx,abc,0.5,9\\\\ny,1,0.5,9\\\\n\' | '
         'levora-estimate --batch --format csv"))'
         '\nstopifnot(is.numeric(rejected$revenue), is.na(rejected$revenue[1]), is.integer(rejected$range))\n',
    "python": '\nif "grid" in globals(): assert list(grid.index.get_level_values(0)) == list(range(1, 26)), grid.index'
              '\nif "results" in globals(): assert pd.api.types.is_numeric_dtype(results["revenue"])\n',
}


def run_examples(program, source):
    python = python_with_pandas()
    missing = [name for name, found in (("R (r-base-core)", shutil.which("Rscript")),
                                        ("pandas (python3-pandas)", python)) if not found]
    if missing:
        print("skipped: " + " and ".join(missing) + " not installed; tools/install-deps installs them")
        return None
    env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(program)) + os.pathsep + os.environ["PATH"])
    commands = {"sh": ["bash", "-euo", "pipefail", "-c"], "r": ["Rscript", "-e"], "python": [python, "-c"]}
    failures = []
    examples = readme_examples(source) + man_examples(source)
    with tempfile.TemporaryDirectory() as work:
        for language, code in examples:
            done = subprocess.run(commands[language] + [code + AFTERWARDS.get(language, "")], cwd=work, env=env,
                                  capture_output=True, text=True)
            if done.returncode != 0 or "Warning" in done.stderr:
                failures.append(f"{language} example exits with {done.returncode}:\n{code}\n{done.stderr}")
    print(f"{len(examples)} examples run")
    return failures


def main():
    mode, program = sys.argv[1], sys.argv[2]
    failures = check_types(program) if mode == "types" else run_examples(program, sys.argv[3])
    if failures is None:
        return SKIP
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
