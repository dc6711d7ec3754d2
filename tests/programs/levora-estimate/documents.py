#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks levora-estimate's documents as a script reads them.
#   documents.py types PROGRAM: every JSON key keeps one type in every row
#   documents.py examples PROGRAM SOURCE_DIR: runs every example of the README's
#     section "Levora in scripts" and of the manual pages as printed, PROGRAM
#     first on the PATH; skipped (77) where R or pandas is missing
import json, os, re, shutil, subprocess, sys, tempfile

# The manual page's types; null is allowed everywhere.
EXPECTED = {"status": str, "revenue": float, "elasticity": float, "range": int, "range_income": int, "burden": int,
            "progressivity_hppm": int, "redistribution_hppm": int, "bound": str, "tax_exceeds_income": bool,
            "revenue_input": str, "elasticity_input": str, "range_input": str, "tax_change": float,
            "net_income_change": float, "average_tax_rate_change": float, "progressivity_hppm_change": int,
            "tax_exceeds_income_reform": bool, "revenue_reform_input": str, "revenue_reform": float,
            "elasticity_reform": float}


def check_types(program):
    batch = "ID;Revenue;elasticity;range;label\n1;100;0.5;9;a\n2;100,5;.5;9;b\n3;200;-0.9;1;c\n4;1;0.55;x;d\n5;1\n"
    types, failures = {}, []
    for arguments in (["--batch", "-"], ["--grid", "abc"], ["--table", "100", "-0"], ["--by-elasticity", "-9", "99"],
                      ["--compare", "202", "-0.9", "100", "0.3"], ["--compare", "100", "0.3", "100,5", "0"]):
        out = subprocess.run([program, "--format", "jsonl", *arguments], input=batch, capture_output=True, text=True)
        for row in map(json.loads, out.stdout.splitlines()):
            for key, value in row.items():
                # A whole number is written without a point; in a number column it is a number still.
                kind = float if type(value) is int and EXPECTED.get(key) is float else type(value)
                if value is not None and types.setdefault(key, kind) is not kind:
                    failures.append(f"{key} is {types[key]} in one row and {kind} in {row}")
    failures += [f"{key} is {types.get(key)}, not {t}" for key, t in EXPECTED.items() if types.get(key) is not t]
    return failures


def examples(source):
    with open(os.path.join(source, "README.md"), encoding="utf-8") as readme:
        section = readme.read().split("## Levora in scripts", 1)[1].split("\n## ", 1)[0]
    found = re.findall(r"```(\w+)\n(.*?)```", section, re.S)
    pages = [os.path.join(folder, name) for folder, _, names in os.walk(os.path.join(source, "programs"))
             for name in names if name.endswith(".1.in")]
    if len(pages) < 3:
        raise SystemExit(f"found the manual pages {pages} under programs/, not one a program")
    for path in sorted(pages):
        with open(path, encoding="utf-8") as page:
            for block in re.findall(r"\.SH EXAMPLES\n\.nf\n(.*?)\.fi\n", page.read(), re.S):
                found.append(("sh", block.replace("\\-", "-").replace("\\\\", "\\")))  # as man prints it
    return found


# Run after an example in its interpreter: what the example is there to show.
AFTERWARDS = {
    "r": '\nif (exists("cases")) stopifnot(is.numeric(cases$revenue), is.logical(cases$tax_exceeds_income))'
         "\n" r"""rejected <- read.csv(pipe("printf 'id,revenue,elasticity,range\\nx,abc,0.5,9\\ny,1,0.5,9\\n' | """
         r"""levora-estimate --batch --format csv"))"""
         '\nstopifnot(is.na(rejected$revenue[1]), is.numeric(rejected$revenue), is.integer(rejected$range))\n',
    "python": '\nif "grid" in globals(): assert list(grid.index.get_level_values(0)) == list(range(1, 26)), grid.index'
              '\nif "results" in globals(): assert pd.api.types.is_numeric_dtype(results["revenue"])\n',
}


def run_examples(program, source):
    pythons = [shutil.which(p) for p in ("python3", "/usr/bin/python3")]
    reads = [p for p in pythons if p and subprocess.run([p, "-c", "import pandas"], capture_output=True).returncode == 0]
    python = reads[0] if reads else None
    if not shutil.which("Rscript") or not python:
        print("skipped: R (r-base-core) or pandas (python3-pandas) is missing; tools/install-deps installs them")
        return None
    env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(program)) + os.pathsep + os.environ["PATH"])
    commands = {"sh": ["bash", "-euo", "pipefail", "-c"], "r": ["Rscript", "-e"], "python": [python, "-c"]}
    failures, found = [], examples(source)
    with tempfile.TemporaryDirectory() as work:
        for language, code in found:
            done = subprocess.run(commands[language] + [code + AFTERWARDS.get(language, "")], cwd=work, env=env,
                                  capture_output=True, text=True)
            if done.returncode != 0 or "Warning" in done.stderr:
                failures.append(f"{language} example exits with {done.returncode}:\n{code}\n{done.stderr}")
    print(f"{len(found)} examples run")
    return failures


failures = check_types(sys.argv[2]) if sys.argv[1] == "types" else run_examples(sys.argv[2], sys.argv[3])
for failure in failures or []:
    print("FAIL:", failure)
sys.exit(77 if failures is None else 1 if failures else 0)
