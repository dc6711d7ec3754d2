#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Works Levora Distribution through its window as a user would, from outside
# the process: on a virtual X display under openbox, with a session bus and an
# accessibility bus, driven by xdotool with keys and with a click where the
# accessibility interface places the control.
#
# The tour: the window comes up; the revenue "100" is typed over the one it
# starts with and the elasticity "0.5" chosen by keys; "By income range" then
# shows the tax burdens of the classic window in the locale's numbers ("<67",
# "609" for " 6000 to  6999", ">7,782"); "By elasticity", reached by its
# mnemonic, the progressivity and redistribution of that range ("1,124",
# "172", in hppm);
# "All ranges and elasticities", reached by a click on its tab, the same
# burdens in the column of 0.5. Ctrl+C puts the table on the clipboard under
# its title (checked where xclip is installed). "Compare", reached by its
# mnemonic with A back at 0.3, says that a sales tax (B, -0.4) makes ranges 1
# to 15 pay more and ranges 16 to 25 less. The revenue "abc" is answered
# by a reason in words, which names A there, and tables without a row; Ctrl+Q ends the program,
# which must exit with status 0.
#
# At every step it checks what a person sees: the window's title from the
# window system, the texts and the table cells through AT-SPI. It saves a
# screenshot of every step as SHOTS/NN-step.png.
#   distribution_tour.sh RATIO PROGRAM SHOTS [SCREEN]
# RATIO 2 runs the program with QT_SCALE_FACTOR=2 on a screen twice as large;
# SCREEN (WIDTHxHEIGHT) sets the screen instead, so that RATIO 1.5 on
# 1280x720 tries a laptop's screen with its 853 x 480 logical pixels.
# Exits 77 (skipped) when Xvfb, openbox, xdotool, the X tools, ImageMagick's
# import, dbus-daemon or the AT-SPI bus and Python bindings are missing.
set -euo pipefail

ratio=${1:?usage: distribution_tour.sh RATIO PROGRAM SHOTS}
program=${2:?usage: distribution_tour.sh RATIO PROGRAM SHOTS}
shots=${3:?usage: distribution_tour.sh RATIO PROGRAM SHOTS}
screen=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=session.sh
source "$here/session.sh"
# shellcheck source-path=SCRIPTDIR source=tour_session.sh
source "$here/tour_session.sh"

prepare_tour
title='^Levora Distribution$'
# The name the program has on the accessibility bus: its application name.
export LEVORA_ATSPI_PROGRAM='Levora Distribution'
revenue_box='Revenue (hundreds of millions of won)'
range_table='Tax burden and tax rate by income range'
elasticity_table='Progressivity, redistribution and tax burden by elasticity'
grid_table='Tax burden by income range and elasticity'
range_chart='Tax rate by income range'
elasticity_chart='Progressivity and redistribution effect by elasticity'
compare_table='Tax of A and B by income range'
compare_chart='Net income change by income range'

# ----------------------------------------------------- accessibility interface

# Waits until a query prints the expected text; a failure says what it printed.
expect_query() {
    local what=$1 expected=$2 shown="" deadline=$((SECONDS + wait_seconds))
    shift 2
    until shown=$(query "$@" 2>/dev/null) && [[ "$shown" == "$expected" ]]; do
        ((SECONDS < deadline)) || fail "$what shows \"${shown//$'\n'/ | }\", not \"$expected\""
        sleep 0.1
    done
}

# Waits until a label reads out the words, by its name or its text, as a
# screen reader would; a failure lists what the showing labels say.
expect_said() {
    local what=$1 words=$2 deadline=$((SECONDS + wait_seconds))
    until query says "$title" label "$words"; do
        ((SECONDS < deadline)) ||
            fail "no label reads out $what \"$words\"; the labels say: $(query names "$title" label | paste -sd '|')"
        sleep 0.1
    done
}

# Waits until a chart's description, which states what it shows and its
# extremes, names each of the words.
expect_described() {
    local chart=$1 said="" word deadline=$((SECONDS + wait_seconds))
    shift
    for word in "$@"; do
        [[ -n "$word" ]] || fail "nothing to find in the description of the chart \"$chart\""
        until said=$(query description "$title" filler "$chart") && [[ "$said" == *"$word"* ]]; do
            ((SECONDS < deadline)) || fail "the chart \"$chart\" is described as \"$said\", without \"$word\""
            sleep 0.1
        done
    done
}

expect_cell() { expect_query "$2 row $3 column $4" "$1" cell "$title" "$2" "$3" "$4"; }

expect_showing() { query extents "$title" "$1" "$2" >/dev/null || fail "\"$2\" ($1) does not show"; }

# Device pixels per unit of the extents the program reports: its window's
# client area in the window system against its menu bar through AT-SPI.
calibrate() {
    local reported
    reported=$(query extents "$title" "menu bar" '')
    # The menu bar's width in device pixels over its reported width: 1, or
    # the ratio, within a pixel of rounding.
    scale=$(xwininfo -id "$1" | awk -v reported="$reported" -v ratio="$ratio" '/^ *Width:/ {
        split(reported, box, " "); measured = $NF / box[3]
        if (measured > 0.98 && measured < 1.02) print 1
        else if (measured > ratio * 0.98 && measured < ratio * 1.02) print ratio
        else printf "%.3f", measured }')
    [[ "$scale" == 1 || "$scale" == "$ratio" ]] || fail "the program reports extents $scale times its size"
}

# Clicks the middle of a showing control, found by its role and name.
click() {
    local box=() x y
    read -r -a box < <(query extents "$title" "$1" "$2") || fail "\"$2\" ($1) does not show"
    read -r x y < <(awk -v s="$scale" -v x="${box[0]}" -v y="${box[1]}" -v w="${box[2]}" -v h="${box[3]}" \
        'BEGIN { printf "%d %d\n", (x + w / 2) * s, (y + h / 2) * s }')
    xdotool mousemove --sync "$x" "$y" click 1
}

# ------------------------------------------------------------------ the tour

# The window, mapped, under its title, and wholly on the screen.
the_window() {
    local name frame
    await "the window" window_named "$title"
    window=$(window_named "$title" | head -n 1)
    name=$(xprop -id "$window" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
    [[ "$name" == "Levora Distribution" ]] || fail "the window shows \"$name\" in its title bar"
    # The window manager's frame round it: left, right, top and bottom.
    await "the window's frame" sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q ="
    frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/^[^=]*= *//; s/,//g')
    xwininfo -id "$window" | awk -v sw="$screen_width" -v sh="$screen_height" -v frame="$frame" '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { split(frame, f, " "); x -= f[1]; y -= f[3]; w += f[1] + f[2]; h += f[3] + f[4]
            if (x < 0 || y < 0 || x + w > sw || y + h > sh) {
                printf "the window'"'"'s frame, at %d,%d sized %dx%d, does not fit the screen\n", x, y, w, h; exit 1 }
            printf "the window'"'"'s frame, at %d,%d sized %dx%d, fits the screen of %dx%d\n", x, y, w, h, sw, sh }' ||
        fail "the window is not wholly on the screen"
    await "the window on the accessibility bus" query extents "$title" text "$revenue_box"
    calibrate "$window"
    expect_query "the revenue box" 100 text "$title" text "$revenue_box"
    expect_showing "combo box" 0.3
    shot window
}

# Types a revenue over the one in the box, which the label's mnemonic focuses.
revenue() {
    activate "$window"
    press alt+r ctrl+a
    xdotool type --delay 60 "$1"
    expect_query "the revenue box" "$1" text "$title" text "$revenue_box"
}

# The elasticity at the given place in the list, by keys alone.
elasticity() {
    local downs=() index
    for ((index = 0; index < $1; index++)); do
        downs+=(Down)
    done
    press alt+l Home "${downs[@]}"
}

by_income_range() {
    revenue 100
    elasticity 14
    await "the elasticity 0.5 chosen" query extents "$title" "combo box" 0.5
    expect_query "the range table" 25 rows "$title" "$range_table"
    expect_cell "less than 1000" "$range_table" 0 0
    expect_cell "<67" "$range_table" 0 2
    expect_cell " 6000 to  6999" "$range_table" 8 0
    expect_cell "609" "$range_table" 8 2
    expect_cell "39000 and more" "$range_table" 24 0
    expect_cell ">7,782" "$range_table" 24 2
    # The summary beside the table, as a screen reader reads it.
    expect_said "the progressivity" "1,124"
    expect_said "the redistribution effect" "172"
    expect_showing filler "$range_chart"
    expect_described "$range_chart" "less than 1000" "$(query cell "$title" "$range_table" 0 3)" \
        "39000 and more" "$(query cell "$title" "$range_table" 24 3)"
    shot by-income-range
}

by_elasticity() {
    press alt+c
    await "the elasticity table" query extents "$title" table "$elasticity_table"
    expect_showing "combo box" " 6000 to  6999"
    expect_query "the elasticity table" 19 rows "$title" "$elasticity_table"
    expect_cell "0.5" "$elasticity_table" 14 0
    expect_cell "1,124" "$elasticity_table" 14 1
    expect_cell "172" "$elasticity_table" 14 2
    expect_cell "609" "$elasticity_table" 14 3
    expect_showing filler "$elasticity_chart"
    expect_described "$elasticity_chart" " 6000 to  6999" -0.9 0.9
    shot by-elasticity
}

all_ranges() {
    click "page tab" "All ranges and elasticities"
    await "the grid table" query extents "$title" table "$grid_table"
    expect_query "the grid table" 25 rows "$title" "$grid_table"
    expect_cell "<67" "$grid_table" 0 14
    expect_cell "609" "$grid_table" 8 14
    expect_cell ">7,782" "$grid_table" 24 14
    shot all-ranges
}

# The clipboard's text, as another program pastes it.
pasted() { timeout 5 xclip -selection clipboard -out -target "$1"; }

clipboard_holds() { [[ "$(pasted UTF8_STRING)" == *"$1"* ]]; }

# Ctrl+C with nothing selected copies the whole table under its title.
copy() {
    press ctrl+c
    if ! command -v xclip >/dev/null; then
        echo "xclip is not installed: the clipboard is not read"
        return
    fi
    await "the table on the clipboard" clipboard_holds 609
    local text lines burden
    text=$(pasted UTF8_STRING)
    [[ "$(head -n 1 <<<"$text")" =~ All\ ranges\ and\ elasticities.*100 ]] ||
        fail "the copied table's title is \"$(head -n 1 <<<"$text")\""
    lines=$(wc -l <<<"$text")
    ((lines == 27)) || fail "the copied table has $lines lines, not a title, a head and 25 rows"
    # The columns are the 19 elasticities after the range and its bound; 0.5 is the 15th.
    burden=$(awk -F '\t' '$1 == " 6000 to  6999" { print $17 }' <<<"$text")
    [[ "$burden" == "609" ]] || fail "the copied table gives \"$burden\" for  6000 to  6999 at 0.5"
    [[ $'\n'"$(pasted TARGETS)"$'\n' == *$'\ntext/html\n'* ]] || fail "the copied table has no HTML form"
    echo "copied: \"$(head -n 1 <<<"$text")\" and $((lines - 1)) lines more, as text and as HTML"
}

compare() {
    elasticity 12
    press alt+o
    await "the compare table" query extents "$title" table "$compare_table"
    expect_query "the compare table" 25 rows "$title" "$compare_table"
    expect_showing "combo box" -0.4
    expect_said "who pays more" "Ranges 1 to 15 pay more, ranges 16 to 25 pay less."
    expect_showing filler "$compare_chart"
    expect_described "$compare_chart" "Net income change"
    shot compare
}

rejected() {
    revenue abc
    expect_said "the reason for the rejection" "not a number"
    expect_said "the side rejected" "Baseline A: The revenue is not a number."
    expect_query "the compare table" 0 rows "$title" "$compare_table"
    shot rejected-compare
    press alt+i
    await "the range table" query extents "$title" table "$range_table"
    expect_query "the range table" 0 rows "$title" "$range_table"
    ! query says "$title" label "1,124" || fail "the summary still shows a progressivity"
    [[ "$(query description "$title" filler "$range_chart")" != *%* ]] ||
        fail "the chart is still described with tax rates"
    shot rejected-by-income-range
}

leave() {
    press ctrl+q
    await "the program to end" program_ended
    local status=0
    wait "$launched" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
    shot ended
}

start_tour
the_window
by_income_range
by_elasticity
all_ranges
copy
compare
rejected
leave
echo "PASSED: the tour of Levora Distribution at ratio $ratio on ${screen_width}x$screen_height," \
    "$step screenshots in $shots"
