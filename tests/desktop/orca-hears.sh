#!/usr/bin/env bash
# What a screen-reader user hears: the program on a private X display with openbox, the accessibility bus and
# Orca, whose debug log records everything it would say (speech goes to espeak-ng on ALSA's null device).
# The element buttons are driven from the keyboard with xdotool, and Orca's words after each key are checked.
# Exit 77 (skipped) where a part of that desktop is not installed; a part that is there but does not start fails.
# Usage: orca-hears.sh PROGRAM [de]   (KEEP=1 keeps the work directory with Orca's log, to look into)
# With "de" the desktop, Orca and the program run in German.
set -euo pipefail
program=$1
language=${2:-en}
source "$(dirname "$0")/desktop-lib.sh"
skip() { echo "SKIP: $*"; exit 77; }
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in Xvfb openbox xdotool xprop xmessage orca dbus-launch gsettings speech-dispatcher; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi2-core is not installed"

work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        desktop_keep_logs "$work/orca.log" "$work/orca.out" "$work/program.log"
    fi
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    # Orca may stay on after a TERM: give everything a moment, then end what is left.
    for _ in $(seq 30); do
        [ "${#pids[@]}" -gt 0 ] && kill -0 "${pids[@]}" 2>/dev/null || break
        sleep 0.1
    done
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    # speech-dispatcher and the session bus go into the background by themselves. Either may have ended already
    # (told to end along with this script): that must not end the cleanup here, under set -e.
    for pidfile in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$pidfile" ] && { kill "$(cat "$pidfile")" 2>/dev/null || true; }
    done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && { kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true; }
    # A bare wait would wait for every child, the display too.
    [ "${#pids[@]}" -gt 0 ] && { wait "${pids[@]}" 2>/dev/null || true; }
    desktop_stop
    if [ -n "${KEEP:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A private home: speech without a sound card, and Orca's settings of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
# No print server: the program finds no printer, whatever this machine has, and offers a PDF instead.
export CUPS_SERVER="$work/no-print-server"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
sed -e 's/^# *AudioOutputMethod .*/AudioOutputMethod "alsa"/' -e 's/^# *DefaultModule .*/DefaultModule espeak-ng/' \
    /etc/speech-dispatcher/speechd.conf >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

if [ "$language" = de ]; then
    locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || skip "the de_DE.UTF-8 locale is not generated"
    export LANG=de_DE.UTF-8 LANGUAGE=de
    unset LC_ALL LC_MESSAGES
fi

desktop_start 1280x1024 || { desktop_logs; echo "FAIL: $desktop_why"; exit 1; }
eval "$(dbus-launch --sh-syntax)"
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
gsettings set org.gnome.desktop.interface toolkit-accessibility true
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

# Orca writes its log through a buffer; a copy of its launcher writes each line at once. Orca also refuses to
# start beside any other Orca of the same user, or with --replace kills them all: the user's own screen reader,
# or another test's. This one keeps to the test's own display and buses, so the copy counts no other Orcas.
sed -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
    -e 's/^def otherOrcas():/def otherOrcas():\n    return []\n\ndef otherOrcasOfTheUser():/' \
    "$(command -v orca)" >"$work/orca"
grep -q "^def otherOrcasOfTheUser" "$work/orca" || { echo "FAIL: Orca's launcher could not be kept from other Orcas"; exit 1; }
log="$work/orca.log"
interpreter=$(sed -n '1s/^#! *//p' "$(command -v orca)")
$interpreter "$work/orca" --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
disown $! # no word from the shell when it has to be killed at the end
for _ in $(seq 600); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || { cat "$work/orca.out"; echo "FAIL: Orca did not start speaking"; exit 1; }

# The program keeps its options beside itself: a copy in the work directory.
cp "$program" "$work/zuzorov"
opened=$(wc -l <"$log")
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/zuzorov" >"$work/program.log" 2>&1 &
pids+=($!)
title='^Zuzorov provided by Dezeri Vuzavudurez$'
[ "$language" = de ] && title='^Zuzorov bereitgestellt von Dezeri Vuzavudurez$'
chart=$(find_window "$title" || true)
[ -n "$chart" ] || { echo "FAIL: the chart window did not show"; exit 1; }
xdotool windowactivate --sync "$chart" >/dev/null 2>&1 || true

# Presses a key and checks that Orca then says each of the texts given, in its speech lines written from the key
# on (with no key, from the program's start); it waits up to 20 s for the last of them.
# A key as a person presses it: with a modifier, the modifier goes down first and up last, not all at once.
# Several keys ("f e") are typed one after the other, as quickly as a person types.
press() {
    local keys
    if [[ $1 == *+* ]]; then
        xdotool keydown "${1%%+*}"
        sleep 0.2
        xdotool key "${1#*+}"
        sleep 0.2
        xdotool keyup "${1%%+*}"
    else
        read -ra keys <<<"$1"
        xdotool key --clearmodifiers "${keys[@]}"
    fi
}
failed=0
# Waits up to 10 s until the window manager has given the keyboard to the window with that title (a regular
# expression): Orca may speak a new window's focus before it has the keyboard, and a key pressed in between goes
# to the window beneath it.
has_keyboard() {
    for _ in $(seq 100); do
        [[ $(xdotool getactivewindow getwindowname 2>/dev/null) =~ $1 ]] && return 0
        sleep 0.1
    done
    echo "FAIL: the window '$1' did not get the keyboard; it went to '$(xdotool getactivewindow getwindowname 2>&1)'"
    failed=1
}
hears() {
    local what=$1 key=$2 before heard wanted missing
    shift 2
    before=$opened
    if [ -n "$key" ]; then
        before=$(wc -l <"$log")
        press "$key"
    fi
    for _ in $(seq 200); do
        heard=$(tail -n +"$((before + 1))" "$log" | sed -n 's/.*SPEECH OUTPUT: //p')
        missing=
        for wanted in "$@"; do grep -qF -- "$wanted" <<<"$heard" || missing=$wanted; done
        [ -z "$missing" ] && break
        sleep 0.1
    done
    if [ -z "$missing" ]; then
        echo "ok: $what: heard $*"
    else
        echo "FAIL: $what: did not hear '$missing'; heard:"
        sed 's/^/    /' <<<"$heard"
        failed=1
    fi
}

# As hears, and in the two seconds after the key the text is heard exactly once, with nothing else of the
# program's but the key's own echo and the focused spin box's new text (at most six more lines, not one for each
# box whose state is judged again).
hears_once() {
    local what=$1 start heard times
    start=$(wc -l <"$log")
    hears "$@"
    sleep 2
    heard=$(tail -n +"$((start + 1))" "$log" | sed -n 's/.*SPEECH OUTPUT: //p')
    times=$(grep -cF -- "$3" <<<"$heard" || true)
    if [ "$times" -ne 1 ] || [ "$(grep -cvF -- "$3" <<<"$heard")" -gt 6 ]; then
        echo "FAIL: $what: heard '$3' $times times, among:"
        sed 's/^/    /' <<<"$heard"
        failed=1
    fi
}

if [ "$language" = de ]; then
    # In German, the program's words and Orca's own.
    hears "the chart window opens" "" "Wasserstoff" "ausgewählt Radioknopf" "Ordnungszahl 1, Atommasse 1.0079, Symbol H"
    hears "Tab to helium" Tab "Helium" "Ordnungszahl 2, Atommasse 4.002602, Symbol He"
    hears "Space on helium" space \
        "Helium, Ordnungszahl 2, Symbol He, Atommasse 4.002602, schmilzt bei -272.2 C, siedet bei -268.934 C"
    hears "Tab to lithium" Tab "Lithium" "Ordnungszahl 3"
    hears "Ctrl+C copies the panel" ctrl+c "Kopiert"
    hears "typing fe" "f e" "Eisen, Ordnungszahl 26, Symbol Fe, Atommasse 55.847, schmilzt bei 1535 C, siedet bei 2750 C"
    # The states of matter: the temperature and the legend once after a step, an element's name and state.
    hears "the Tools menu" alt+x "Sortieren"
    hears "Aggregatzustände" a "Aggregatzustände" "Temperatur"
    has_keyboard '^Aggregatzustände$'
    hears_once "Up on the temperature" Up "26 C: Fest 82, Flüssig 2, Gasförmig 11, Unbekannt 14"
    hears "Tab to the chart" "Tab Tab Tab Tab" "Eisen, fest"
    # and espeak-ng is given German to speak them with.
    if grep -q "SD rate .* language de" "$log"; then
        echo "ok: speech-dispatcher speaks German"
    else
        echo "FAIL: speech-dispatcher was not given German:"
        grep "SD rate" "$log" | tail -3
        failed=1
    fi
    exit "$failed"
fi

# The window opens on hydrogen, the selected element.
hears "the chart window opens" "" "Hydrogen" "selected radio button" "Atomic number 1, atomic weight 1.0079, symbol H"
hears "Tab to helium" Tab "Helium" "not selected" "Atomic number 2, atomic weight 4.002602, symbol He"
hears "Space on helium" space "selected" \
    "Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at -272.2 C, boils at -268.934 C"
hears "Enter on helium again" Return "melts at -272.2 C, boils at -268.934 C"
# The panel's context menu from the keyboard: its item is heard as a menu item, and copying is heard too.
hears "Shift+F10 opens the panel's menu" shift+F10
hears "Down to its item" Down "Copy"
hears "Enter on it" Return "Copied"
# Typing a symbol selects its element, heard as a selection is; Esc ends what was typed, and "he" is helium again.
hears "typing fe" "f e" "Iron, atomic number 26, symbol Fe, atomic weight 55.847, melts at 1535 C, boils at 2750 C"
hears "Esc, then typing he" "Escape h e" \
    "Helium, atomic number 2, symbol He, atomic weight 4.002602, melts at -272.2 C, boils at -268.934 C"

# The ranking by atomic weight: its grid keeps the last cell current, and the first arrow key says where it is.
hears "the Tools menu" alt+t "Sort"
hears "its Sort submenu" s "By Name"
hears "Sort by atomic weight" w "Information"
hears "Up in the grid" Up "Rank 108"
hears "Left in the grid" Left "Melting Pt. unknown"
hears "Tab to the column buttons" Tab "Rank" "push button"
hears "Tab to the next column button" Tab "Number" "push button"
hears "Ctrl+C copies the ranking" ctrl+c "Copied"

# Options: the scales are heard with their group's name, and Enter says the panel again in the new scale.
hears "the ranking window closed" alt+F4 "Helium"
hears "the Tools menu again" alt+t "Sort"
hears "Options" o "Choose at temperature scale" "Celsius"
hears "down to Kelvin" Down "Kelvin"
hears "Enter in Options" Return "Helium, atomic number 2" "melts at .800000000000011 K, boils at 4.06599999999997 K"

# Printing with no printer: the message box is heard as an alert, the dialog that is read out whole as it comes,
# with its words, the offer of a PDF and the button that has the focus; Tab goes on to Cancel, and Esc leaves it
# for the chart window (Orca names the window; it does not always say the element that has the focus again).
has_keyboard "$title"
hears "the File menu" alt+f "Print me a table"
hears "Print me a table, no printer" p "alert Zuzorov" \
    "Nothing was printed: no printer is ready to print the table. You can save the page as a PDF file instead." \
    "Save as PDF… push button"
has_keyboard '^Zuzorov$'
hears "Tab to Cancel" Tab "Cancel" "push button"
hears "Esc on the offer" Escape "Zuzorov provided by Dezeri Vuzavudurez frame"
# Return on the offer takes its default button to the file dialog, where the name offered is heard; Esc leaves it.
has_keyboard "$title"
hears "the File menu once more" alt+f "Print me a table"
hears "Print me a table again" p "alert Zuzorov" "Save as PDF… push button"
has_keyboard '^Zuzorov$'
hears "Return on the offer" Return "Save as PDF dialog" "Chart of the elements.pdf"
has_keyboard '^Save as PDF$'
hears "Esc in the file dialog" Escape "Zuzorov provided by Dezeri Vuzavudurez frame"

# The states of matter: after a step of the temperature, or a walk to the next change, the temperature (or the
# change) and the legend's counts are heard once, not a word for each of the 109 boxes whose state is judged again;
# on the chart, each element's name and state.
has_keyboard "$title"
hears "the Tools menu for the states" alt+t "Sort"
hears "States of Matter" m "States of Matter" "Temperature"
has_keyboard '^States of Matter$'
# (In Kelvin, chosen in Options above.)
hears_once "Up on the temperature" Up "299 K: Solid 82, Liquid 2, Gas 11, Unknown 14"
hears_once "Ctrl+Page Up to the next change" ctrl+Prior "Francium melts at 300 K: Solid 81, Liquid 3, Gas 11, Unknown 14"
hears "Tab to the chart" "Tab Tab Tab Tab" "Helium, gas"
hears "Down to neon" Down "Neon, gas" "Melts At: 24.33 K, Boils At: 26.952 K"
hears "Space on neon" space "Neon: gas at 300 K (melts at 24.33 K, boils at 26.952 K)"
exit "$failed"
