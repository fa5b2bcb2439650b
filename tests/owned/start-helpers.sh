#!/usr/bin/env bash
# Starts the kinds of helper process the desktop and print tests start, as they start them, for check-owned.sh:
# two in the background (one stopped, as second-start.sh stops the program), one deaf to SIGTERM, one that goes
# into a session of its own through a double fork as a daemon does, and, where dbus-launch is installed, a session
# bus that daemonises (its pid and address in DIR/bus and DIR/bus-address). Then it writes its pid to DIR/ready
# and waits; with "end" it exits with status 3 instead, leaving them all running. Its EXIT trap writes
# DIR/trapped.
# Usage: start-helpers.sh DIR [end]
set -u
dir=$1
trap 'echo yes >"$dir/trapped"' EXIT
sleep 1000 &
sleep 1000 &
kill -STOP $!
(
    trap '' TERM
    exec sleep 1000
) &
(setsid sleep 1000 &)
if command -v dbus-launch >/dev/null; then
    eval "$(dbus-launch --sh-syntax)"
    echo "$DBUS_SESSION_BUS_PID" >"$dir/bus"
    echo "$DBUS_SESSION_BUS_ADDRESS" >"$dir/bus-address"
fi
echo "$$" >"$dir/ready"
[ "${2:-}" = end ] && exit 3
wait
