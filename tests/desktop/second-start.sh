#!/usr/bin/env bash
# A second start brings the running copy's window forward: the built program on a private X display with a window
# manager (openbox, or xfwm4 with its prevention of focus stealing on) and a private session bus, started again
# as a launcher starts it, with a startup ID whose time is that of the user's last action. Each second start must
# end by itself (within a generous 20 s, its time printed), say nothing and show no window. Exit 77 (skipped)
# where a tool is not installed.
# Usage: second-start.sh PROGRAM [openbox|xfwm4]
set -euo pipefail
program=$1
wm=${2:-openbox}
source "$(dirname "$0")/desktop-lib.sh"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in Xvfb "$wm" xprop xmessage xdotool xev xwininfo dbus-daemon dbus-send gdbus setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
/usr/bin/python3 -c "import Xlib" 2>/dev/null || skip "python3-xlib is not installed"

work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && desktop_keep_logs "$work/logs"
    for p in "${pids[@]}"; do { kill -CONT "$p"; kill "$p"; } 2>/dev/null || true; done
    desktop_stop
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/bin" "$work/logs" "$work/bus-services"
mkdir -m 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
unset DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
# The program keeps its options beside itself: a copy of its own, so that nothing is written into the build tree.
cp "$program" "$work/bin/zuzorov"
program="$work/bin/zuzorov"

# xfwm4 as a user of a desktop that keeps others' windows from taking the focus: a window may be activated only
# with the time of an action of the user later than the user's last action elsewhere.
if [ "$wm" = xfwm4 ]; then
    mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="prevent_focus_stealing" type="bool" value="true"/>
  </property>
</channel>
EOF
    cp /usr/share/dbus-1/services/org.xfce.Xfconf.service "$work/bus-services/" 2>/dev/null || true
fi

# The private session bus: it can start no service but xfwm4's settings, and it is killed as this script ends,
# even by a crash.
cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$work/bus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
exec {busfd}<> <(:)
setpriv --pdeathsig KILL dbus-daemon --config-file="$work/bus.conf" --nofork --print-address="$busfd" \
    >"$work/logs/bus.log" 2>&1 &
pids+=($!)
read -r -t 60 -u "$busfd" DBUS_SESSION_BUS_ADDRESS ||
    fail "the private session bus did not start: $(cat "$work/logs/bus.log")"
export DBUS_SESSION_BUS_ADDRESS

desktop_start 1280x1024 "$wm" || { desktop_logs; fail "$desktop_why"; }
echo "desktop: Xvfb with $wm, private session bus"

# The X server's time now, as a launcher puts it in a startup ID: read from the server's own PropertyNotify.
x_server_time() {
    local log="$work/logs/clock.log" watcher line=
    : >"$log"
    xev -root -event property >"$log" 2>&1 &
    watcher=$!
    for _ in $(seq 200); do
        xprop -root -f ZUZOROV_CLOCK 8s -set ZUZOROV_CLOCK "$RANDOM"
        line=$(grep -o 'ZUZOROV_CLOCK), time [0-9]*' "$log" | tail -1) || true
        [ -n "$line" ] && break
        sleep 0.05
    done
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    [ -n "$line" ] || fail "no PropertyNotify from the X server"
    echo "${line##* }"
}

launches=0
# A startup ID as a launcher makes it, with the time of the user's action that launched the program.
launch_id() {
    launches=$((launches + 1))
    echo "zuzorov-test/$$-$launches-$(hostname)_TIME$(x_server_time)"
}

managed_windows() { xprop -root _NET_CLIENT_LIST; }
hex() { printf '0x%x' "$1"; }
top_window() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //'; }
is_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# Waits up to 10 s for WINDOW to be the active window, or the top one; false if it is not.
becomes_active() {
    local window=$1
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
        sleep 0.1
    done
    return 1
}
becomes_top() {
    local window=$1
    for _ in $(seq 100); do
        [ "$(top_window)" = "$(hex "$window")" ] && return 0
        sleep 0.1
    done
    return 1
}

# Starts the program again with the given environment (NAME=VALUE...) and waits for it to end by itself: fails
# if it still runs after 20 s, ends with a status other than 0, says anything or leaves a new window.
second_start() {
    local before after pid start status elapsed
    before=$(managed_windows)
    start=$(date +%s%N)
    env "$@" "$program" >"$work/logs/second.log" 2>&1 &
    pid=$!
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "the second start still runs after 20 s"
    fi
    status=0
    wait "$pid" || status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    [ "$status" -eq 0 ] || fail "the second start ended with status $status"
    [ -s "$work/logs/second.log" ] && fail "the second start said: $(cat "$work/logs/second.log")"
    after=$(managed_windows)
    [ "$before" = "$after" ] || fail "the windows changed with the second start: $before / $after"
    echo "  the second start ended by itself after $elapsed ms, with nothing said or shown"
}

# The user works in another program's window: it covers the screen and has the focus and the user's last action.
cover() {
    local title="cover-$RANDOM"
    xmessage -geometry 1280x1024+0+0 -title "$title" "another program" >>"$work/logs/cover.log" 2>&1 &
    pids+=($!)
    covering=$(find_window "^$title\$") || fail "the covering window did not show"
    becomes_active "$covering" || xdotool windowactivate --sync "$covering" >/dev/null 2>&1 || true
    becomes_active "$covering" || fail "the covering window did not take the focus"
    xdotool mousemove --window "$covering" 200 200 click 1
    # As a toolkit does on the user's every action, the other program tells the window manager its time.
    xprop -id "$covering" -f _NET_WM_USER_TIME 32c -set _NET_WM_USER_TIME "$(x_server_time)"
    becomes_top "$covering" || fail "the covering window is not on top"
}

# The running copy: the chart shows, and the copy owns its name on the bus.
"$program" >"$work/logs/first.log" 2>&1 &
first=$!
pids+=($first)
chart=$(find_window '^Zuzorov provided by Dezeri Vuzavudurez$') || fail "the chart window did not show"
owned=
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:example.zuzorov.Zuzorov 2>/dev/null | grep -q 'boolean true'; then
        owned=yes
        break
    fi
    sleep 0.1
done
[ -n "$owned" ] || fail "the running copy does not own example.zuzorov.Zuzorov on the session bus"
echo "the running copy shows its chart and owns example.zuzorov.Zuzorov on the session bus"

echo "1. the chart minimised"
xdotool windowminimize --sync "$chart"
for _ in $(seq 100); do is_viewable "$chart" || break; sleep 0.1; done
is_viewable "$chart" && fail "the chart did not minimise"
cover
second_start DESKTOP_STARTUP_ID="$(launch_id)"
becomes_active "$chart" || fail "the chart is not active (active: $(xdotool getactivewindow 2>/dev/null))"
is_viewable "$chart" || fail "the chart is not shown again"
echo "  the chart is shown again and active"

echo "2. the chart covered by another program's window"
cover
# The startup notification's messages as they reach the root window, read as a desktop's launch feedback reads
# them, to see that the launch is ended.
/usr/bin/python3 "$(dirname "$0")/startup-info.py" >"$work/logs/startup-info.log" 2>&1 &
watcher=$!
pids+=($watcher)
for _ in $(seq 100); do
    grep -qx ready "$work/logs/startup-info.log" && break
    sleep 0.1
done
grep -qx ready "$work/logs/startup-info.log" ||
    fail "the startup notification listener did not start: $(cat "$work/logs/startup-info.log")"
id=$(launch_id)
second_start DESKTOP_STARTUP_ID="$id"
becomes_active "$chart" || fail "the chart is not active (active: $(xdotool getactivewindow 2>/dev/null))"
becomes_top "$chart" || fail "the chart is not on top"
echo "  the chart is active and on top"
for _ in $(seq 50); do
    [ "$(grep -cvx ready "$work/logs/startup-info.log")" -ge 1 ] && break
    sleep 0.1
done
sleep 0.2 # a stray message after the first would show too
kill "$watcher"
expected="b'remove: ID=$id'"
[ "$(grep -vx ready "$work/logs/startup-info.log")" = "$expected" ] ||
    fail "the launch was not ended by the one message $expected; the root window received:
$(grep -vx ready "$work/logs/startup-info.log")"
echo "  the launch was ended by its startup notification message"

if [ "$wm" = xfwm4 ]; then
    echo "2b. a launch from before the user's last action in the other program"
    before=$(launch_id)
    sleep 0.1
    cover
    second_start DESKTOP_STARTUP_ID="$before"
    sleep 1
    [ "$(xdotool getactivewindow)" = "$covering" ] ||
        fail "the chart took the focus with a launch older than the user's last action"
    echo "  xfwm4 leaves the focus with the other program: the launch's own time was passed on"
fi

echo "3. Options open over the chart"
xdotool windowactivate --sync "$chart" >/dev/null 2>&1 || true
becomes_active "$chart" || fail "the chart did not take the focus"
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key --clearmodifiers o
options=$(find_window '^Options$') || fail "the Options window did not show"
becomes_active "$options" || fail "the Options window did not take the focus"
cover
second_start DESKTOP_STARTUP_ID="$(launch_id)"
becomes_active "$options" || fail "the Options window is not active (active: $(xdotool getactivewindow 2>/dev/null))"
becomes_top "$options" || fail "the Options window is not on top"
echo "  the Options window is active and on top"
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do is_viewable "$options" 2>/dev/null || break; sleep 0.1; done

echo "4. no session bus"
cover
second_start DESKTOP_STARTUP_ID="$(launch_id)" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
[ "$(xdotool getactivewindow)" = "$covering" ] || fail "the focus moved without a bus"
echo "  the other program's window keeps the focus"

echo "5. calls the program refuses"
# expect_error ERROR COMMAND...: the call fails with that D-Bus error.
expect_error() {
    local error=$1 said
    shift
    if said=$("$@" 2>&1); then fail "$* was answered: $said"; fi
    grep -q "$error" <<<"$said" || fail "$* failed otherwise than with $error: $said"
}
object=(--session --dest example.zuzorov.Zuzorov --object-path /example/zuzorov/Zuzorov --timeout 5)
expect_error org.freedesktop.DBus.Error.NotSupported \
    gdbus call "${object[@]}" --method org.freedesktop.Application.Open "['file:///etc/passwd']" "{}"
expect_error org.freedesktop.DBus.Error.NotSupported \
    gdbus call "${object[@]}" --method org.freedesktop.Application.ActivateAction "'quit'" "[]" "{}"
expect_error org.freedesktop.DBus.Error.UnknownMethod \
    gdbus call "${object[@]}" --method org.freedesktop.Application.Quit
expect_error org.freedesktop.DBus.Error.UnknownInterface \
    gdbus call "${object[@]}" --method org.example.Elsewhere.Quit
expect_error org.freedesktop.DBus.Error.InvalidArgs \
    dbus-send --session --print-reply --dest=example.zuzorov.Zuzorov /example/zuzorov/Zuzorov \
    org.freedesktop.Application.Activate string:"$(launch_id)"
expect_error org.freedesktop.DBus.Error.UnknownObject \
    dbus-send --session --print-reply --dest=example.zuzorov.Zuzorov /example/zuzorov/Zuzorov/Elsewhere \
    org.freedesktop.Application.Activate
gdbus introspect --session --dest example.zuzorov.Zuzorov --object-path /example/zuzorov/Zuzorov |
    grep -q 'interface org.freedesktop.Application' || fail "introspection does not show org.freedesktop.Application"
sleep 0.5
kill -0 "$first" || fail "the program ended"
[ "$(xdotool getactivewindow)" = "$covering" ] || fail "a refused call moved the focus"
echo "  Open, ActivateAction, unknown methods and interfaces, bad arguments and other paths are refused; the program"
echo "  runs on and the other program's window keeps the focus"

echo "6. the running copy does not answer"
kill -STOP "$first"
second_start DESKTOP_STARTUP_ID="$(launch_id)"
kill -CONT "$first"
echo "ok"
