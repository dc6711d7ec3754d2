#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy over Levora's sources in few, large translation units.

Reads the C++ sources (one path a line, relative to the checkout) on standard
input and the builds' compile databases named on the command line. Every .cpp
must be compiled by one of the builds and every header included by one of
them, or the run fails: a source that no build reads would escape the lint.

clang-tidy spends most of its time on the Qt and GoogleTest headers each
translation unit includes. So the sources compiled with the same flags under
the same configuration are checked together, a dozen at a time, in one unit
that includes them all; a unit with any finding is checked again file by file,
and only those findings count. Including a .cpp is what such a unit does, so
clang-tidy's check for it is left out there and done here on the sources.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

UNIT_SIZE = 12
SUMMARY_LINE = re.compile(
    r"^(\d+ warnings? (generated|treated as errors)\.?|Suppressed \d+ warnings.*|Use -header-filter.*)$")
SOURCE_INCLUDE = re.compile(r'^\s*#\s*include\s*[<"][^">]*\.(c|cc|cpp|cxx)[">]', re.MULTILINE)


def compile_arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def load_builds(root, build_dirs):
    """Maps each compiled source (relative path) to its build and database entry."""
    compiled = {}
    for build in build_dirs:
        database = build / "compile_commands.json"
        if not database.is_file():
            sys.exit(f"no {database}")
        for entry in json.loads(database.read_text()):
            path = Path(entry["directory"], entry["file"]).resolve()
            if path.is_relative_to(root):
                compiled.setdefault(path.relative_to(root).as_posix(), (build, entry))
    return compiled


def included_headers(root, build_dirs):
    """The headers under the checkout that some compiled source includes."""
    headers = set()
    for build in build_dirs:
        deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True,
                              check=True).stdout
        for line in deps.splitlines():
            if line.startswith("    "):
                path = (build / line.strip()).resolve()
                if path.is_relative_to(root):
                    headers.add(path.relative_to(root).as_posix())
    return headers


def unread_sources(sources, compiled, headers):
    unread = [s for s in sources if s.endswith(".cpp") and s not in compiled]
    unread += [s for s in sources if s.endswith(".h") and s not in headers]
    return sorted(unread)


def config_dir(root, source):
    """The folder of the .clang-tidy nearest to a source."""
    folder = (root / source).parent
    while folder != root and not (folder / ".clang-tidy").is_file():
        folder = folder.parent
    return folder.relative_to(root).as_posix()


def skipped_checks(source):
    # The tests get every check but the path-sensitive analyzer, which takes
    # over half of their time and follows paths only a test takes.
    return ["-clang-analyzer-*"] if source.startswith("tests/") else []


def flags_key(entry, source_path):
    """A unit's members share every compiler argument but their file and object."""
    arguments = compile_arguments(entry)
    kept = []
    skip_next = False
    for argument in arguments:
        if skip_next:
            skip_next = False
            continue
        if argument in ("-o", "-c"):
            skip_next = True
            continue
        if argument == str(source_path) or argument == entry["file"]:
            continue
        kept.append(argument)
    return entry["directory"], tuple(kept)


def plan_units(root, sources, compiled):
    groups = {}
    for source in sources:
        if source.endswith(".cpp"):
            build, entry = compiled[source]
            key = (str(build), flags_key(entry, root / source), config_dir(root, source),
                   tuple(skipped_checks(source)))
            groups.setdefault(key, []).append(source)
    units = []
    for key, members in groups.items():
        for start in range(0, len(members), UNIT_SIZE):
            units.append((key, members[start:start + UNIT_SIZE]))
    # The largest first, so that both cores finish together.
    units.sort(key=lambda unit: -len(unit[1]))
    return units


def write_units(root, units, unit_dir):
    """Writes each unit of several files and its compile command; returns their paths."""
    shutil.rmtree(unit_dir, ignore_errors=True)
    unit_dir.mkdir(parents=True)
    # A unit lies in a mirror of its members' folder, beside a copy of their
    # nearest .clang-tidy below the checkout's own, so that it reads the same
    # configuration they do.
    for config in root.rglob(".clang-tidy"):
        relative = config.parent.relative_to(root)
        if config.parent != root and relative.parts[0] not in ("build", ".git"):
            (unit_dir / relative).mkdir(parents=True, exist_ok=True)
            shutil.copy(config, unit_dir / relative / ".clang-tidy")
    database = []
    paths = []
    for number, ((_, (directory, flags), config, _), members) in enumerate(units):
        if len(members) == 1:
            paths.append(None)
            continue
        unit = unit_dir / config / f"unit-{number}.cpp"
        unit.parent.mkdir(parents=True, exist_ok=True)
        unit.write_text("".join(f'#include "{root / member}"\n' for member in members))
        database.append({"directory": directory, "arguments": [*flags, "-c", str(unit)], "file": str(unit)})
        paths.append(unit)
    (unit_dir / "compile_commands.json").write_text(json.dumps(database, indent=1))
    return paths


def findings(output):
    lines = [line for line in output.splitlines() if not SUMMARY_LINE.match(line)]
    text = "\n".join(lines)
    return text if re.search(r"(warning|error):", text) else ""


def tidy(database_dir, path, checks, cwd):
    arguments = ["clang-tidy", "--quiet", "-p", str(database_dir)]
    if checks:
        arguments.append("--checks=" + ",".join(checks))
    result = subprocess.run([*arguments, str(path)], capture_output=True, text=True, cwd=cwd)
    text = findings(result.stdout + result.stderr)
    if result.returncode != 0 and not text:
        text = f"clang-tidy failed on {path} with status {result.returncode}:\n{result.stderr}"
    return text


def check_unit(root, unit, unit_path, unit_dir):
    (build, _, _, skip), members = unit
    if unit_path is not None:
        if not tidy(unit_dir, unit_path, [*skip, "-bugprone-suspicious-include"], root):
            return members, ""
        print(f"clang-tidy: {unit_path.relative_to(unit_dir)} has findings; checking its {len(members)} files "
              "one by one", file=sys.stderr, flush=True)
    # One file, or a unit with findings: each member alone decides.
    reports = [tidy(build, root / member, list(skip), root) for member in members]
    return members, "\n".join(report for report in reports if report)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("builds", nargs="+", type=Path)
    args = parser.parse_args()
    root = Path.cwd().resolve()
    builds = [build.resolve() for build in args.builds]
    sources = sorted(line.strip() for line in sys.stdin if line.strip())

    compiled = load_builds(root, builds)
    unread = unread_sources(sources, compiled, included_headers(root, builds))
    if unread:
        print("no build compiles or includes these sources, so clang-tidy cannot read them:")
        print("\n".join(unread))
        return 1
    including = [s for s in sources if SOURCE_INCLUDE.search((root / s).read_text(errors="replace"))]
    if including:
        print("these sources include a source file rather than a header:")
        print("\n".join(including))
        return 1

    units = plan_units(root, sources, compiled)
    unit_dir = builds[0] / "tidy-units"
    unit_paths = write_units(root, units, unit_dir)
    failed = False
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        jobs = [pool.submit(check_unit, root, unit, path, unit_dir) for unit, path in zip(units, unit_paths)]
        for job in concurrent.futures.as_completed(jobs):
            _, report = job.result()
            if report:
                print(report, flush=True)
                failed = True
    if failed:
        return 1
    count = sum(len(members) for _, members in units)
    print(f"clang-tidy: {count} files in {len(units)} units clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
