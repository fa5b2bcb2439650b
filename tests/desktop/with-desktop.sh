#!/usr/bin/env bash
# Runs a command on a private X display with a window manager, as a desktop user's program runs: Xvfb with
# openbox, the screen size given. Exit 77 (skipped) where either is missing or does not start.
# Usage: with-desktop.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
size=$1
shift
skip() {
    echo "SKIP: $*"
    for log in "${work:-/nonexistent}"/*.log; do [ -s "$log" ] && { echo "--- $log"; cat "$log"; }; done
    exit 77
}
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -nolisten tcp -screen 0 "${size}x24" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 -u "$fd" display || skip "Xvfb did not start"
export DISPLAY=":$display"
# A private configuration, so that nothing of the user's own desktop comes in.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" HOME="$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is ready when it has announced itself on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || skip "openbox did not start"

export QT_QPA_PLATFORM=xcb
# A test function that hangs (a modal window nobody answers) fails within a minute, with a stack trace.
export QTEST_FUNCTION_TIMEOUT=60000
"$@"
