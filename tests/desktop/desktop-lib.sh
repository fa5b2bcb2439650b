# Shared by the tests that run the program on a private X display with a window manager; source it from bash.
#   desktop_start SIZE [WM]
#                        Xvfb at SIZE (WIDTHxHEIGHT) with a window manager, openbox unless WM says xfwm4, and
#                        DISPLAY set; false, with desktop_why saying why, where either has not started within a
#                        minute (a loaded machine can take many seconds). Needs xprop, xmessage and xdotool. Set HOME
#                        and the XDG directories first; xfwm4 also wants a session bus for its settings.
#   desktop_logs         prints the display's and the window manager's logs
#   desktop_stop         ends what desktop_start began (run it from the caller's EXIT trap)
#   desktop_keep_logs [FILE...]
#                        after a failure: keeps the display's and window manager's logs, the windows still on the
#                        display and the files given in $ZUZOROV_KEEP_LOGS (the build tree's, set by CTest), if set
#   find_window TITLE    the first visible window whose title matches, waiting up to 30 s
#   answer_until_ended PID WINDOW KEY
#                        answers a question the program PID asks in WINDOW before it ends by pressing KEY there,
#                        again each second while the program runs (a key pressed before the window takes the
#                        focus is lost); false if the program still runs after 10 s

desktop_pids=()
desktop_dir=
desktop_why=

desktop_start() {
    local size=$1 wm=${2:-openbox} fd display
    desktop_dir=$(mktemp -d)
    exec {fd}<> <(:)
    # -noreset: by default the server resets when its last client leaves, and a client connecting meanwhile is
    # refused; the first xprop below ending just before openbox connected left openbox without a display.
    Xvfb -displayfd "$fd" -nolisten tcp -noreset -screen 0 "${size}x24" >"$desktop_dir/xvfb.log" 2>&1 &
    desktop_pids+=($!)
    if ! read -r -t 60 -u "$fd" display; then
        desktop_why="Xvfb did not start within a minute"
        return 1
    fi
    export DISPLAY=":$display"
    case $wm in
    openbox)
        # openbox puts a lone new window in the middle of the screen by itself; told not to, it leaves the
        # program's own centring to be seen.
        sed 's|<center>yes</center>|<center>no</center>|' /etc/xdg/openbox/rc.xml >"$desktop_dir/rc.xml"
        openbox --sm-disable --config-file "$desktop_dir/rc.xml" >"$desktop_dir/openbox.log" 2>&1 &
        ;;
    xfwm4)
        xfwm4 --compositor=off --sm-client-disable >"$desktop_dir/xfwm4.log" 2>&1 &
        ;;
    *)
        desktop_why="no such window manager here: $wm"
        return 1
        ;;
    esac
    desktop_pids+=($!)
    # A window manager announces itself on the root window before it has read its theme and begun to manage
    # windows. It is ready once a window of ours has been framed and given the focus; the window then goes again.
    local probe= title= id= active= framed= probes=0 since=0 deadline=$((SECONDS + 60))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || [ $SECONDS -ge $deadline ]; do
        sleep 0.1
    done
    while [ $SECONDS -lt $deadline ]; do
        # A window mapped while openbox is still starting can stay unmapped and unframed, with openbox idle and
        # waiting for events (seen about once in 60 starts on a busy machine): a probe window that is not ready
        # within five seconds makes way for a new one.
        if [ -z "$probe" ] || [ $((SECONDS - since)) -ge 5 ]; then
            [ -n "$probe" ] && { kill "$probe" 2>/dev/null; wait "$probe" 2>/dev/null || true; }
            probes=$((probes + 1))
            title=desktop-ready-probe-$probes
            xmessage -title "$title" ready >>"$desktop_dir/probe.log" 2>&1 &
            probe=$! since=$SECONDS
        fi
        id=$(xdotool search --name "^$title\$" 2>/dev/null | head -1) || true
        active=$(xdotool getactivewindow 2>/dev/null) || active=
        framed=
        [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && framed=yes
        if [ -n "$id" ] && [ "$active" = "$id" ] && [ -n "$framed" ]; then
            kill "$probe"
            wait "$probe" 2>/dev/null || true
            [ "$probes" -gt 1 ] && echo "desktop: $wm framed the probe window only at try $probes" >&2
            return 0
        fi
        sleep 0.1
    done
    # What the display looked like at the end, for the logs: which step never came.
    xprop -root >"$desktop_dir/root-window.log" 2>&1 || true
    if [ -n "$id" ]; then
        { xwininfo -id "$id"; xprop -id "$id"; } >"$desktop_dir/probe-window.log" 2>&1 || true
    fi
    xwininfo -root -tree >"$desktop_dir/window-tree.log" 2>&1 || true
    kill "$probe" 2>/dev/null || true
    desktop_why="$wm did not start managing windows within a minute (window manager announced:"
    desktop_why+=" $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && echo yes || echo no);"
    desktop_why+=" probe windows: $probes, the last: ${id:-none}; framed: ${framed:-no}; active window: ${active:-none})"
    return 1
}

desktop_logs() {
    local log
    for log in "$desktop_dir"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
    done
    return 0
}

desktop_keep_logs() {
    local keep=${ZUZOROV_KEEP_LOGS:-} window file
    [ -n "$keep" ] || return 0
    rm -rf "$keep" && mkdir -p "$keep" || return 0
    # Run from an EXIT trap under set -e: no step here may end the trap before the display is stopped.
    [ -n "$desktop_dir" ] && { cp "$desktop_dir"/*.log "$keep/" 2>/dev/null || true; }
    if [ -n "${DISPLAY:-}" ]; then
        xprop -root >"$keep/root-window.txt" 2>&1 || true
        for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$window $(xdotool getwindowname "$window" 2>/dev/null) $(xdotool getwindowgeometry "$window" 2>/dev/null | tr -s '\n ' ' ')"
        done >"$keep/windows.txt"
    fi
    for file in "$@"; do [ -e "$file" ] && { cp -r "$file" "$keep/" || true; }; done
    echo "logs kept in $keep"
    return 0
}

desktop_stop() {
    local p
    for p in "${desktop_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    # A bare wait would wait for every child of the shell, not only these.
    [ "${#desktop_pids[@]}" -gt 0 ] && { wait "${desktop_pids[@]}" || true; } 2>/dev/null
    [ -n "$desktop_dir" ] && rm -rf "$desktop_dir"
    return 0
}

# xdotool's own --sync wait fails when another window vanishes while it looks (the splash hiding).
find_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

answer_until_ended() {
    local pid=$1 window=$2 key=$3
    for _ in $(seq 10); do
        xdotool windowactivate --sync "$window" key --clearmodifiers "$key" >/dev/null 2>&1 || true
        for _ in $(seq 10); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
    done
    ! kill -0 "$pid" 2>/dev/null
}
