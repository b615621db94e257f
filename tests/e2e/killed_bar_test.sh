#!/usr/bin/env bash
# Kills the real lx with SIGKILL under Xvfb: nothing it leaves behind may
# stop the next start, which shows its bar and then holds the settings
# file against a further start.
set -euo pipefail
lx=$1
name="killed bar test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
start_x
start "$work/lx"
killed=$last_pid
wait_window Lanyx >/dev/null || fail "no bar appeared"
# The shell's own note of the kill is no failure.
{ kill -KILL "$killed"; wait "$killed"; } 2>/dev/null || true

start "$work/lx"
next=$last_pid
for _ in $(seq 200); do [ -n "$(window_of Lanyx "$next")" ] && break; sleep 0.1; done
[ -n "$(window_of Lanyx "$next")" ] || fail "the start after the kill shows no bar"

start_again "$work/lx"
[ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) bars after starting once more"
kill -0 "$next" 2>/dev/null || fail "the bar ended when started once more"
echo "killed bar test passed"
