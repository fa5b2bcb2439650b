#!/usr/bin/env bash
# What another program gets from the program's clipboard, on a private X display with openbox, read with xclip as a
# desktop program reads it. The program is driven with real keys and clicks through the X server:
#   - the panel's line, copied from the panel's context menu, as plain text only;
#   - the ranking, copied with Ctrl+C, as tab-separated text/plain and as a text/html table, also after the
#     ranking window has closed;
#   - once the program has ended, with no clipboard manager running, the copy is gone: an X program serves its
#     clipboard itself, and nothing is left to serve it;
#   - with a clipboard manager running (tests/desktop/clipboard-manager.py, freedesktop.org's protocol), the program
#     hands the copy over as it ends, and both the text and the HTML can still be pasted.
# Exit 77 (skipped) where a tool is not installed; a display or window manager that does not start fails.
# Usage: clipboard.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/desktop-lib.sh"
skip() { echo "SKIP: $*"; exit 77; }
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in Xvfb openbox xprop xmessage xdotool xclip; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed"

work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        desktop_keep_logs "$work"/*.log "$work"/*.txt
    fi
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    [ "${#pids[@]}" -gt 0 ] && { wait "${pids[@]}" 2>/dev/null || true; }
    desktop_stop
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
# No session bus: without one the program's toolkit would start a bus of its own for the display, which outlives it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

desktop_start 1280x1024 || { desktop_logs; echo "FAIL: $desktop_why"; exit 1; }

# The program keeps its options beside itself: a copy in the work directory, in Kelvin.
cp "$program" "$work/zuzorov"
printf '3\r\n' >"$work/options.txt"

failed=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failed=1; }

# The clipboard in the form given, as another program pastes it; empty where nobody serves it.
paste_as() { timeout 20 xclip -o -selection clipboard -t "$1" 2>/dev/null || true; }

# Waits up to 10 s (or the tenths of a second given) for the clipboard to offer the form given.
offers() {
    for _ in $(seq "${2:-100}"); do
        paste_as TARGETS | grep -qx "$1" && return 0
        sleep 0.1
    done
    return 1
}

app=
start_program() {
    QT_QPA_PLATFORM=xcb "$work/zuzorov" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=($app)
    chart=$(find_window '^Zuzorov provided by Dezeri Vuzavudurez$' || true)
    [ -n "$chart" ] || { echo "FAIL: the chart window did not show"; exit 1; }
    xdotool windowactivate --sync "$chart" >/dev/null 2>&1 || true
}

# Runs the command given (a key or a click) and waits until the program shows one more window: a menu is a window
# of its own, and a key pressed before it shows goes elsewhere.
opens_window() {
    local before
    before=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)
    "$@"
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -gt "$before" ] && return 0
        sleep 0.1
    done
    echo "FAIL: no window opened on: $*"
    exit 1
}

# Tools > Sort > By Atomic Weight, from the keyboard; then Ctrl+C in the grid.
copy_ranking() {
    opens_window xdotool key --clearmodifiers alt+t
    opens_window xdotool key s
    xdotool key w
    ranking=$(find_window '^Information$' || true)
    [ -n "$ranking" ] || { echo "FAIL: the ranking window did not show"; exit 1; }
    xdotool windowactivate --sync "$ranking" >/dev/null 2>&1 || true
    # Again each two seconds, in case a key came before the window took the focus.
    for _ in $(seq 5); do
        xdotool key --clearmodifiers ctrl+c
        offers text/html 20 && return 0
    done
    fail "the ranking was not put on the clipboard as text/html"
}

close_ranking() {
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "FAIL: the ranking window did not close"
    exit 1
}

quit_program() {
    xdotool windowactivate --sync "$chart" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers ctrl+x
    question=$(find_window '^Zuzorov$' || true)
    [ -n "$question" ] || { echo "FAIL: the quit question did not show"; exit 1; }
    answer_until_ended "$app" "$question" Return || { echo "FAIL: the program did not end on Yes"; exit 1; }
}

# The ranking as another program gets it: 110 lines of 7 cells, the heads first, each value without its blanks.
check_ranking_text() {
    local when=$1 text=$work/ranking-$2.txt
    paste_as text/plain >"$text"
    local lines cells
    lines=$(wc -l <"$text")
    cells=$(awk -F '\t' 'NF != 7 { bad++ } END { print bad + 0 }' "$text")
    if [ "$lines" = 110 ] && [ "$cells" = 0 ] && [ "$(tail -c 1 "$text" | od -An -c | tr -d ' ')" = '\n' ] &&
        [ "$(sed -n 1p "$text")" = "$(printf 'Rank\tNumber\tAbbrev.\tName of Element\tAtomic Weight\tMelting Pt.\tBoiling Pt.')" ] &&
        [ "$(sed -n 2p "$text")" = "$(printf '1\t1\tH\tHydrogen\t1.0079\t13.86 K\t20.13 K')" ] &&
        [ "$(sed -n 3p "$text")" = "$(printf '2\t2\tHe\tHelium\t4.002602\t.800000000000011 K\t4.06599999999997 K')" ] &&
        [ "$(sed -n 110p "$text")" = "$(printf '109\t109\tMt\tMeitnerium\t(267)\tunknown\tunknown')" ]; then
        ok "$when: the ranking pastes as text/plain, 110 lines of 7 cells"
    else
        fail "$when: the ranking's text/plain is not the grid ($lines lines, $cells not of 7 cells):"
        head -3 "$text" | cat -A | sed 's/^/    /'
    fi
}

check_ranking_html() {
    local when=$1 html=$work/ranking-$2.html.txt
    paste_as text/html >"$html"
    local heads cells
    heads=$(grep -o '<th>[^<]*</th>' "$html" | tr -d '\n' || true)
    cells=$(grep -o '<td>[^<]*</td>' "$html" | wc -l)
    if [ "$heads" = '<th>Rank</th><th>Number</th><th>Abbrev.</th><th>Name of Element</th><th>Atomic Weight</th><th>Melting Pt.</th><th>Boiling Pt.</th>' ] &&
        [ "$cells" = $((109 * 7)) ] &&
        grep -qF '<tr><td>1</td><td>1</td><td>H</td><td>Hydrogen</td><td>1.0079</td><td>13.86 K</td><td>20.13 K</td></tr>' "$html" &&
        grep -qF '<td>(267)</td><td>unknown</td><td>unknown</td></tr>' "$html"; then
        ok "$when: the ranking pastes as a text/html table, 7 heads and $cells cells"
    else
        fail "$when: the ranking's text/html is not the grid (heads: $heads; $cells cells):"
        head -c 600 "$html" | sed 's/^/    /'
        echo
    fi
}

# While the program runs.
start_program
# Iron, reached with Tab from hydrogen and selected with Space.
xdotool key --clearmodifiers --repeat 25 --delay 30 Tab
xdotool key --clearmodifiers space
# A right-click on the panel, and Copy chosen from the keyboard.
eval "$(xdotool getwindowgeometry --shell "$chart")"
opens_window xdotool mousemove --window "$chart" 220 $((HEIGHT - 319 + 72)) click 3
xdotool key Down Return
panel="Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1808 K, boils at 3023 K"
offers text/plain || true
got=$(paste_as text/plain)
if [ "$got" = "$panel" ]; then ok "the panel's line pastes as text/plain: $got"; else fail "the panel's line pastes as \"$got\""; fi
if paste_as TARGETS | grep -qx text/html; then fail "the panel's line is offered as HTML too"; else ok "the panel's line is plain text only"; fi

copy_ranking
check_ranking_text "while the program runs" running
check_ranking_html "while the program runs" running
# The copy is the program's, not the window's: it stays when the window closes.
close_ranking
check_ranking_text "after the ranking window closed" closed
check_ranking_html "after the ranking window closed" closed

# Once the program has ended, with no clipboard manager: nothing is left.
quit_program
got=$(paste_as text/plain)
if [ -z "$got" ]; then
    ok "with no clipboard manager, the copy is gone once the program has ended"
else
    fail "with no clipboard manager, the clipboard still holds after the program ended: $(head -c 200 <<<"$got")"
fi

# With a clipboard manager, the program hands the copy over as it ends.
/usr/bin/python3 "$here/clipboard-manager.py" >"$work/manager.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q ready "$work/manager.log" && break; sleep 0.1; done
grep -q ready "$work/manager.log" || { cat "$work/manager.log"; echo "FAIL: the clipboard manager did not start"; exit 1; }
start_program
copy_ranking
close_ranking
quit_program
for _ in $(seq 100); do grep -q saved "$work/manager.log" && break; sleep 0.1; done
if grep -q 'saved .*text/html.*text/plain' "$work/manager.log"; then
    ok "the program handed its copy to the clipboard manager: $(grep saved "$work/manager.log")"
else
    fail "the clipboard manager saved nothing of the program's: $(cat "$work/manager.log")"
fi
check_ranking_text "after the program ended, kept by the clipboard manager" managed
check_ranking_html "after the program ended, kept by the clipboard manager" managed

grep -v '^QStandardPaths' "$work/program.log" >&2 || true
exit "$failed"
