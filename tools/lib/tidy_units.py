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
that includes them all; a unit with any finding is split and its parts checked
again, until each part is clean or a single file, whose findings alone count. Including a .cpp is what such a unit does, so
clang-tidy's check for it is left out there and done here on the sources.
"""

import argparse
import concurrent.futures
import functools
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import threading
from pathlib import Path

UNIT_SIZE = 12
SUMMARY_LINE = re.compile(
    r"^(\d+ warnings? (generated|treated as errors)\.?|Suppressed \d+ warnings.*|Use -header-filter.*)$")
ENTRY_POINT = re.compile(r"^\s*((int|extern \"C\" int)\s+(main|LLVMFuzzerTestOneInput)\s*\(|BENCHMARK_MAIN\(\))",
                         re.MULTILINE)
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


def split_arguments(entry, source_path):
    """The compiler's arguments but file and object: the include folders, the
    macro definitions and the rest, apart."""
    includes, defines, others = [], [], []
    arguments = iter(compile_arguments(entry))
    for argument in arguments:
        if argument in ("-o", "-c"):
            next(arguments, None)
        elif argument in ("-I", "-isystem", "-iquote"):
            includes.append((argument, next(arguments, "")))
        elif argument.startswith("-I"):
            includes.append(("-I", argument[2:]))
        elif argument.startswith("-D"):
            defines.append(argument)
        elif argument not in (str(source_path), entry["file"]):
            others.append(argument)
    return includes, defines, others


def macro_name(define):
    return re.split(r"[=(]", define[2:], maxsplit=1)[0]


def plan_units(root, sources, compiled):
    """Units of files that may be read together: the same build, compiler
    options, configuration and checks, and the same definitions of every macro
    that Levora's own sources use. Their include folders are joined; macros
    only the system's headers read (Qt's module macros, say) are joined too."""
    arguments = {s: split_arguments(compiled[s][1], root / s) for s in sources if s.endswith(".cpp")}
    names = {macro_name(d) for _, defines, _ in arguments.values() for d in defines}
    texts = [(root / s).read_text(errors="replace") for s in sources]
    used = {name for name in names if any(re.search(rf"\b{re.escape(name)}\b", text) for text in texts)}
    groups = {}
    for source, (_, defines, others) in arguments.items():
        build, entry = compiled[source]
        own = tuple(sorted(d for d in defines if macro_name(d) in used))
        key = (str(build), entry["directory"], tuple(others), own, config_dir(root, source),
               tuple(skipped_checks(source)))
        groups.setdefault(key, []).append(source)
    units = []
    for key, members in groups.items():
        units += [Unit(key, chunk, arguments) for chunk in chunks(root, members)]
    # The largest first, so that both cores finish together.
    units.sort(key=lambda unit: -len(unit.members))
    return units


def chunks(root, members):
    """The members a dozen at a time, each program's entry point (main or a
    fuzz target) in a unit of its own, as two in one unit would clash."""
    entries = [m for m in members if ENTRY_POINT.search((root / m).read_text(errors="replace"))]
    others = [m for m in members if m not in entries]
    count = max(len(entries), -(-len(members) // UNIT_SIZE))
    return [part for part in (entries[n:n + 1] + others[n::count] for n in range(count)) if part]


class Unit:
    def __init__(self, key, members, arguments):
        self.build, self.directory, self.others, _, self.config, skip = key
        self.skip = list(skip)
        self.members = members
        self.arguments = arguments

    def part(self, members):
        return Unit((self.build, self.directory, self.others, (), self.config, self.skip), members, self.arguments)

    def compile_arguments(self, unit_path):
        includes, defines = [], []
        for member in self.members:
            member_includes, member_defines, _ = self.arguments[member]
            includes += [i for i in member_includes if i not in includes]
            defines += [d for d in member_defines if macro_name(d) not in map(macro_name, defines)]
        flags = [argument for include in includes for argument in include]
        return [*self.others[:1], *defines, *flags, *self.others[1:], "-c", str(unit_path)]


class UnitFiles:
    """Writes the units' sources and compile commands under one folder."""

    def __init__(self, root, folder):
        self.root = root
        self.folder = folder
        self.count = 0
        self.lock = threading.Lock()
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        # A unit lies in a mirror of its members' folder, beside a copy of
        # their nearest .clang-tidy below the checkout's own, so that it reads
        # the same configuration they do.
        for config in root.rglob(".clang-tidy"):
            relative = config.parent.relative_to(root)
            if config.parent != root and relative.parts[0] not in ("build", ".git"):
                (folder / relative).mkdir(parents=True, exist_ok=True)
                shutil.copy(config, folder / relative / ".clang-tidy")

    def write(self, unit):
        with self.lock:
            self.count += 1
            number = self.count
        path = self.folder / unit.config / f"unit-{number}.cpp"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f'#include "{self.root / member}"\n' for member in unit.members))
        database = self.folder / f"commands-{number}"
        database.mkdir()
        entry = {"directory": unit.directory, "arguments": unit.compile_arguments(path), "file": str(path)}
        (database / "compile_commands.json").write_text(json.dumps([entry], indent=1))
        return path, database


@functools.lru_cache
def emscripten_flags(compiler):
    """What emscripten's compiler driver gives clang beyond its compile command
    (the WebAssembly target, its sysroot and macros), so that clang-tidy reads
    the web module's sources as they are compiled; none for another compiler.
    LLVM's back-end options are left out: clang-tidy has no back end."""
    if Path(compiler).name not in ("em++", "emcc"):
        return ()
    flags = iter(shlex.split(subprocess.run([compiler, "--cflags"], capture_output=True, text=True,
                                            check=True).stdout))
    kept = []
    for flag in flags:
        if flag == "-mllvm":
            next(flags, None)
        else:
            kept.append(flag)
    return tuple(kept)


def findings(output):
    lines = [line for line in output.splitlines() if not SUMMARY_LINE.match(line)]
    text = "\n".join(lines)
    return text if re.search(r"(warning|error):", text) else ""


def tidy(database_dir, path, checks, cwd, compiler):
    arguments = ["clang-tidy", "--quiet", "-p", str(database_dir)]
    arguments += [f"--extra-arg-before={flag}" for flag in emscripten_flags(compiler)]
    if checks:
        arguments.append("--checks=" + ",".join(checks))
    result = subprocess.run([*arguments, str(path)], capture_output=True, text=True, cwd=cwd)
    text = findings(result.stdout + result.stderr)
    if result.returncode != 0 and not text:
        text = f"clang-tidy failed on {path} with status {result.returncode}:\n{result.stderr}"
    return text


def check_unit(root, unit, files):
    """The findings in the unit's files, each as clang-tidy gives them for the file alone."""
    if len(unit.members) == 1:
        return tidy(unit.build, root / unit.members[0], unit.skip, root, unit.others[0])
    path, database = files.write(unit)
    report = tidy(database, path, [*unit.skip, "-bugprone-suspicious-include"], root, unit.others[0])
    if not report:
        return ""
    # Files read together can clash (two files' own helpers of one name), and
    # a finding may be the file's own: the files with findings are checked
    # apart from the others, and again, until each stands alone or is clean.
    flagged = [m for m in unit.members if re.search(rf"^{re.escape(str(root / m))}:\d+:\d+: (warning|error):",
                                                    report, re.MULTILINE)]
    if not flagged or len(flagged) == len(unit.members):
        half = len(unit.members) // 2
        parts = [unit.members[:half], unit.members[half:]]
    else:
        parts = [[m for m in unit.members if m not in flagged], flagged]
    print(f"clang-tidy: {path.relative_to(files.folder)} has findings; checking its files in units of "
          f"{' and '.join(str(len(p)) for p in parts)}", file=sys.stderr, flush=True)
    reports = [check_unit(root, unit.part(part), files) for part in parts]
    return "\n".join(report for report in reports if report)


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
    files = UnitFiles(root, builds[0] / "tidy-units")
    failed = False
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        jobs = [pool.submit(check_unit, root, unit, files) for unit in units]
        for job in concurrent.futures.as_completed(jobs):
            report = job.result()
            if report:
                print(report, flush=True)
                failed = True
    if failed:
        return 1
    count = sum(len(unit.members) for unit in units)
    print(f"clang-tidy: {count} files in {len(units)} units clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
