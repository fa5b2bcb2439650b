#!/usr/bin/env bash
# Runs a command on a private X display with a window manager, as a desktop user's program runs: Xvfb with
# openbox, the screen size given. Exit 77 (skipped) where either is not installed; a display or window manager that
# does not start is a failure, shown with its logs.
# Usage: with-desktop.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
size=$1
shift
source "$(dirname "$0")/desktop-lib.sh"
skip() { echo "SKIP: $*"; exit 77; }
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in Xvfb openbox xprop xmessage xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
trap 'status=$?; [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && desktop_keep_logs; desktop_stop; rm -rf "$work"' EXIT
# A private configuration, so that nothing of the user's own desktop comes in; and no session bus, so that the
# programs here neither reach nor are reached by the user's own copy, and Qt starts no bus of its own for the display.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" HOME="$work"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
desktop_start "$size" || { desktop_logs; echo "FAIL: $desktop_why"; exit 1; }

export QT_QPA_PLATFORM=xcb
# A test function that hangs (a modal window nobody answers) fails within a minute, with a stack trace.
export QTEST_FUNCTION_TIMEOUT=60000
"$@"
