#!/usr/bin/env bash
# A hung test says where it is: runs a test function that never ends under a short function timeout and checks
# that Qt Test's watchdog ended it and printed the stack of its threads, down to the function that hung. Exit 77
# (skipped) where gdb, which Qt Test asks for the stacks, is not installed.
# Usage: check-stack.sh TST_HANGS
set -uo pipefail
command -v gdb >/dev/null || { echo "SKIP: gdb is not installed, so a hung test cannot show its stack"; exit 77; }
output=$(QTEST_FUNCTION_TIMEOUT=2000 "$1" 2>&1)
status=$?
echo "$output"
fail() { echo "FAIL: $*"; exit 1; }
[ "$status" -ne 0 ] || fail "the hung test function ended as if it had passed"
grep -q "Test function timed out" <<<"$output" || fail "the watchdog did not end the hung test function"
grep -q "=== Stack trace ===" <<<"$output" || fail "no stack trace was printed"
grep -Eq "^#[0-9]+ .*[^A-Za-z]waitForAnAnswerThatNeverComes\b" <<<"$output" ||
    fail "the stack does not show the test function that hung"
echo "ok: the hung test function was ended and its stack shown"
