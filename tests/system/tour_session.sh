# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154,SC2034
# What the real-window tours share, sourced after session.sh: the start of
# their session (display, window manager, buses), the program started as a
# new user starts it, its end, the screenshots of the steps and the
# accessibility queries. The tour sets here, ratio, program and shots first.

python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher

# Skips the tour where a tool it needs is missing, checks its arguments and
# sets the screen's size: screen (WIDTHxHEIGHT) where the tour sets it, else
# 1024 x 768 times the ratio, which may be fractional (1.5).
prepare_tour() {
    local screen=${screen:-}
    require_tools Xvfb openbox xdotool xprop xwininfo dbus-daemon dbus-send import
    [[ -x "$bus_launcher" ]] || skip "the AT-SPI bus launcher is not installed (at-spi2-core)"
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        skip "the AT-SPI Python bindings are not installed (python3-gi, gir1.2-atspi-2.0)"
    [[ "$ratio" =~ ^[1-4](\.[0-9]{1,2})?$ ]] || fail "RATIO must be a number from 1 to 4 (1.5), not $ratio"
    [[ -x "$program" ]] || fail "$program is not a program"
    program=$(readlink -f "$program")
    if [[ -n "$screen" ]]; then
        [[ "$screen" =~ ^([0-9]+)x([0-9]+)$ ]] || fail "SCREEN must be WIDTHxHEIGHT, not $screen"
        screen_width=${BASH_REMATCH[1]}
        screen_height=${BASH_REMATCH[2]}
    else
        read -r screen_width screen_height < <(awk -v r="$ratio" 'BEGIN { printf "%d %d\n", 1024 * r + .5, 768 * r + .5 }')
    fi
}

start_accessibility_bus() {
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus "$bus_launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
    pids+=($!)
    await "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
}

# As a new user starts it: an empty home, the C locale's English and numbers.
start_program() {
    local home=$work/home
    mkdir -m 700 "$home"
    (cd "$work" && exec env -i PATH="$PATH" DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
        LANG=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home" XDG_CACHE_HOME="$home" XDG_DATA_HOME="$home" \
        XDG_STATE_HOME="$home" XDG_RUNTIME_DIR="$home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_SCALE_FACTOR="$ratio" "$program" >"$work/program.log" 2>&1) &
    launched=$!
    pids+=("$launched")
}

# The tour's session, the same for every tour: an empty folder of
# screenshots, a virtual display of the screen's size under openbox, a
# session bus and the accessibility bus, and the program started on them.
start_tour() {
    mkdir -p "$shots"
    rm -f "$shots"/*.png
    begin_session
    start_display "${screen_width}x${screen_height}x24"
    start_session_bus
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
    start_accessibility_bus
    start_program
}

program_ended() { ! kill -0 "$launched" 2>/dev/null; }

step=0
shot() {
    step=$((step + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")"
}

query() { "$python" "$here/atspi_query.py" "$@"; }
