#!/usr/bin/env bash
# Started as a GNOME session on Wayland starts it (XDG_SESSION_TYPE=wayland, a Wayland display named, and the X
# display that Xwayland offers), the program shows its chart on the X display, says nothing on standard error and
# has the keyboard focus; Qt's Wayland platform, installed or not, is not tried. Here the X display is Xvfb with
# openbox, standing in for Xwayland with mutter's frames. Exit 77 (skipped) where a tool is not installed.
# Usage: wayland-session-x11.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop-lib.sh"
skip() { echo "SKIP: $*"; exit 77; }
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in Xvfb openbox xprop xmessage xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
pid=
cleanup() {
    local status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && desktop_keep_logs "$work/stderr"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
    desktop_stop
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/bin"
mkdir -m 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
unset QT_QPA_PLATFORM DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
desktop_start 1280x1024 || { desktop_logs; echo "FAIL: $desktop_why"; exit 1; }
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME WAYLAND_DISPLAY=wayland-0
# The program keeps its options beside itself: a copy of its own.
cp "$program" "$work/bin/zuzorov"
"$work/bin/zuzorov" 2>"$work/stderr" &
pid=$!
chart=$(find_window '^Zuzorov provided by Dezeri Vuzavudurez$') || { echo "FAIL: the chart did not show on the X display"; exit 1; }
for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$chart" ] && break; sleep 0.1; done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$chart" ] || { echo "FAIL: the chart did not get the keyboard"; exit 1; }
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
if [ -s "$work/stderr" ]; then
    echo "FAIL: the program said on standard error:"
    cat "$work/stderr"
    exit 1
fi
echo "ok: in a Wayland session, the chart shows on the X display with the keyboard focus, and nothing is said"
