#!/usr/bin/env bash
# Installs the program into a staging directory and checks what a desktop gets: the file list, a clean desktop
# entry and AppStream metadata, and, with the program's directory read-only, a run that keeps its scale in
# the per-user options file. Exit 77 (skipped) where a tool it needs is missing.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
skip() { echo "SKIP: $*"; exit 77; }
[ -n "${ZUZOROV_NO_DISPLAY_TESTS:-}" ] && skip "ZUZOROV_NO_DISPLAY_TESTS is set: no display here"
for tool in desktop-file-validate appstreamcli Xvfb openbox xprop xmessage xdotool setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

source "$(dirname "$0")/../desktop/desktop-lib.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && desktop_keep_logs
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    desktop_stop
    chmod -R u+w "$work" 2>/dev/null || true   # the staged program directory is made read-only below
    rm -rf "$work"
}
trap cleanup EXIT
stage="$work/stage"
id=example.zuzorov.Zuzorov

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
expected="./usr/bin/zuzorov
./usr/share/applications/$id.desktop
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/zuzorov.1
./usr/share/metainfo/$id.metainfo.xml"
actual=$(cd "$stage" && find . -type f | sort)
if [ "$actual" != "$expected" ]; then
    echo "FAIL: installed files differ:"; diff <(echo "$expected") <(echo "$actual") || true; exit 1
fi
desktop-file-validate "$stage/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" >/dev/null
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/usr/share/man/man1/zuzorov.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: the manual page has warnings:"; echo "$warnings"; exit 1; }
fi
echo "installed files, desktop entry, metainfo and manual page: ok"

# The installed program run by a user who cannot write its directory: its scale lives in the per-user file.
home="$work/home"
mkdir -p "$home/.config/zuzorov"
printf '3\r\nleft from an older run\r\n' >"$home/.config/zuzorov/options.txt"
chmod 755 "$work"
if [ "$(id -u)" -eq 0 ]; then
    user=nobody
    group=$(id -gn nobody)
    chown -R "$user:$group" "$home"
    run=(setpriv --reuid="$user" --regid="$group" --clear-groups)
else
    run=()   # an ordinary user cannot write a root-owned prefix either
    [ -w "$stage/usr/bin" ] && chmod a-w "$stage/usr/bin"
fi

desktop_start 1024x768 || { desktop_logs; echo "FAIL: $desktop_why"; exit 1; }

# No session bus: without one the program's toolkit would start a bus of its own for the display, which outlives it.
env -i DISPLAY="$DISPLAY" HOME="$home" XDG_CONFIG_HOME="$home/.config" TMPDIR="$home" PATH=/usr/bin:/bin \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-session-bus" "${run[@]}" "$stage/usr/bin/zuzorov" &
app=$!
pids+=($app)
chart=$(find_window "^Zuzorov provided by Dezeri Vuzavudurez$" || true)
[ -n "$chart" ] || { echo "FAIL: the chart window did not show"; exit 1; }
xdotool windowfocus --sync "$chart"
xdotool key --clearmodifiers ctrl+x
question=$(find_window "^Zuzorov$" || true)
[ -n "$question" ] || { echo "FAIL: the quit question did not show"; exit 1; }
answer_until_ended "$app" "$question" Return || { echo "FAIL: the program did not end on Yes"; exit 1; }

saved=$(od -An -c "$home/.config/zuzorov/options.txt" | tr -s ' ')
if [ "$saved" != " 3 \r \n" ]; then echo "FAIL: per-user options file holds:$saved"; exit 1; fi
if [ -e "$stage/usr/bin/options.txt" ]; then echo "FAIL: options.txt was written beside the program"; exit 1; fi
echo "read-only program directory: the scale was read from and saved to the per-user file: ok"
