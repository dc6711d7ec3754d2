#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One round of the start-up benchmark on a virtual display: against the bare
# program alone, or with Levora and its tour when LEVORA is given, or with
# Levora Distribution alone when DISTRIBUTION is given (LEVORA empty). The
# round must end cleanly and print its start-up times and peak memory as figures.
#   startup_smoke.sh ON_VIRTUAL_DISPLAY WATCHER BARE [LEVORA] [DISTRIBUTION]
# Exits 77 (skipped) where the virtual display cannot be had.
set -euo pipefail

runner=${1:?usage: startup_smoke.sh ON_VIRTUAL_DISPLAY WATCHER BARE [LEVORA] [DISTRIBUTION]}
watcher=${2:?}
bare=${3:?}
levora=${4:-}
distribution=${5:-}

arguments=(--rounds 1 --bare "$bare")
[[ -z "$levora" ]] || arguments+=(--levora "$levora")
[[ -z "$distribution" ]] || arguments+=(--distribution "$distribution")
status=0
output=$("$runner" "$watcher" "${arguments[@]}") || status=$?
echo "$output"
((status != 77)) || exit 77
((status == 0)) || {
    echo "FAILED: the benchmark ended with status $status"
    exit 1
}

figure='[0-9]+\.[0-9] \([0-9]+\.[0-9]-[0-9]+\.[0-9]\)'
ratio='[0-9]+\.[0-9]{2} x, goal <= [0-9.]+ x: (met|MISSED)$'
expect() {
    grep -Eq "$1" <<<"$output" || {
        echo "FAILED: no line matching: $1"
        exit 1
    }
}
if [[ -n "$distribution" ]]; then
    expect "; bare: its one window at the same client size, [1-9][0-9]* x [1-9][0-9]*$"
    expect "^window painted in full +$figure +$figure +$ratio"
    expect "^after start-up +$figure +$figure +[0-9]+\.[0-9]{2} x$"
elif [[ -z "$levora" ]]; then
    expect "^main window painted in full +- +$figure +-$"
    expect "^after start-up +- +$figure +-$"
else
    expect "^splash painted in full +$figure +$figure +$ratio"
    expect "^main window painted in full +$figure +$figure +$ratio"
    expect "^after the tour \(bare: after start-up\) +$figure +$figure +$ratio"
fi
echo "PASSED"
