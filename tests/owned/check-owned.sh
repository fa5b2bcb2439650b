#!/usr/bin/env bash
# Every process a test starts ends with the test, even when the test is killed with SIGKILL: run-owned around
# start-helpers.sh, whose helpers include a daemon's double fork and dbus-launch's bus, killed as CTest kills a test
# at its timeout, told to end, and ending by itself with its helpers still running. Each time nothing of it may be
# left. The same helpers without run-owned are left running when their script is killed, which shows that the
# check sees them. And every test CTest runs here runs under run-owned.
# Usage: check-owned.sh RUN_OWNED BUILD_DIR
set -uo pipefail
owned=$1
build=$2
helpers="$(dirname "$0")/start-helpers.sh"
work=$(mktemp -d)
failed=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failed=1; }

# The processes, zombies aside, that carry the token given in their environment: the helpers of one run, which
# inherit it, daemons too.
left() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        grep -qzx "ZUZOROV_OWNED_CHECK=$1" "$environ" 2>/dev/null || continue
        [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)" = Z ] && continue
        echo "$pid"
    done
}
show() { [ -n "$1" ] && ps -o pid,ppid,stat,args -p "$(tr '\n' ',' <<<"$1" | sed 's/,$//')" | sed 's/^/    /'; }
# Ends what a run left, by pid, should a case fail.
sweep() { local p; for p in $(left "$1"); do kill -KILL "$p" 2>/dev/null; done; }
# A bus killed with SIGKILL leaves its socket, which dbus-launch's configuration puts in /tmp.
sockets() {
    local address path
    for address in "$work"/*/bus-address; do
        [ -f "$address" ] || continue
        path=$(sed -n 's/^unix:path=\([^,]*\).*/\1/p' "$address")
        [ -n "$path" ] && [ -S "$path" ] && rm -f "$path"
    done
    return 0
}
runs=()
trap 'for t in "${runs[@]}"; do sweep "$t"; done; sockets; rm -rf "$work"' EXIT

# Starts start-helpers.sh, under the command given (none, or run-owned), with a new token and a directory of its
# own, and with $ending as its second argument; waits until its helpers run. Sets token, dir and pid (the first
# process started).
ending=
start() {
    token=$RANDOM$RANDOM
    runs+=("$token")
    dir="$work/$token"
    mkdir "$dir"
    ZUZOROV_OWNED_CHECK=$token "$@" "$helpers" "$dir" $ending &
    pid=$!
    for _ in $(seq 300); do [ -s "$dir/ready" ] && return 0; sleep 0.1; done
    fail "the helpers did not start"
    return 1
}

# Waits up to 20 s until nothing of the run is left.
none_left() {
    for _ in $(seq 200); do [ -z "$(left "$token")" ] && return 0; sleep 0.1; done
    return 1
}

echo "1. without run-owned, the helpers of a script killed with SIGKILL are left running"
if start; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    sleep 1
    remaining=$(left "$token")
    # The four helpers, and the bus where there is one.
    bus=$(cat "$dir/bus" 2>/dev/null)
    if [ "$(wc -w <<<"$remaining")" -ge 4 ] && { [ -z "$bus" ] || grep -qx "$bus" <<<"$remaining"; }; then
        ok "$(wc -w <<<"$remaining") processes left, as the check sees them:"
        show "$remaining"
    else
        fail "without run-owned, expected the script's helpers${bus:+ and its bus $bus} to be left; the check sees:"
        show "$remaining"
    fi
    sweep "$token"
fi

echo "2. run-owned killed with SIGKILL"
if start "$owned"; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    if none_left; then
        ok "nothing of the test is left"
    else
        fail "run-owned was killed and these were left running:"
        show "$(left "$token")"
    fi
fi

echo "3. run-owned told to end with SIGTERM"
if start "$owned"; then
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    remaining=$(left "$token")
    [ "$status" -eq 143 ] && ok "it ended by SIGTERM, as the test did" || fail "it ended with status $status"
    [ -s "$dir/trapped" ] && ok "the test's EXIT trap ran" || fail "the test's EXIT trap did not run"
    if [ -z "$remaining" ]; then
        ok "nothing of the test is left once it has ended"
    else
        fail "when run-owned had ended these still ran:"
        show "$remaining"
    fi
fi

echo "4. a test that ends by itself and leaves its helpers running"
ending=end
if start "$owned" 2>"$work/said"; then
    wait "$pid"
    status=$?
    remaining=$(left "$token")
    [ "$status" -eq 3 ] && ok "run-owned ended with the test's status 3" || fail "it ended with status $status"
    if [ -z "$remaining" ]; then
        ok "nothing of the test is left once it has ended"
    else
        fail "when run-owned had ended these still ran:"
        show "$remaining"
    fi
    named=$(grep -cE '^run-owned: +[0-9]+ ' "$work/said")
    [ "$named" -ge 4 ] && ok "what it left was named, $named processes" ||
        fail "what the test left was not named: $(cat "$work/said")"
fi

echo "5. the test's status, a signal and a command that is not there"
"$owned" sh -c 'kill -SEGV $$'
status=$?
[ "$status" -eq $((128 + 11)) ] && ok "a test ended by SIGSEGV ends run-owned by SIGSEGV" ||
    fail "a test ended by SIGSEGV ended run-owned with status $status"
"$owned" "$work/no-such-command" 2>/dev/null
status=$?
[ "$status" -eq 127 ] && ok "a command that is not there: status 127" || fail "a missing command: status $status"

echo "6. every test of the build runs under run-owned"
listing=$(cd "$build" && ctest -N -V 2>&1)
tests=$(grep -cE '^ *Test +#[0-9]+:' <<<"$listing")
commands=$(grep -E '^[0-9]+: Test command: ' <<<"$listing")
unowned=$(grep -vF ": Test command: $owned " <<<"$commands")
if [ "$tests" -gt 0 ] && [ "$(wc -l <<<"$commands")" -eq "$tests" ] && [ -z "$unowned" ]; then
    ok "all $tests tests"
else
    fail "of $tests tests, these do not run under run-owned:"
    sed 's/^/    /' <<<"$unowned"
fi
exit "$failed"
