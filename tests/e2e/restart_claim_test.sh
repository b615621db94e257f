#!/usr/bin/env bash
# Closes the options window of the real lx with "&Schließen" under Xvfb.
# The new instance starts while the old one still runs: it must not take the
# old one for a running bar, so exactly one bar remains, and it then holds
# the settings file against a further start. A restart that cannot start
# (no "lx" beside a program of another name) leaves the old bar running,
# and still holding the settings file.
set -euo pipefail
lx=$1
name="restart claim test"
. "$(dirname "$0")/session.sh"

# With no entries "Optionen" stands at the top of the bar, "&Schließen" at
# 184,410 of the options window.
close_options() {
  click "$1" 40 12
  local options
  options=$(wait_window Optionen) || fail "no options window appeared"
  click "$options" 184 410
}

mkdir "$work/restart" "$work/alt"
cp "$lx" "$work/restart/lx"
cp "$lx" "$work/alt/lanyx-alt"
start_x

start "$work/restart/lx"
old=$last_pid
old_bar=$(wait_window Lanyx) || fail "no bar appeared"
close_options "$old_bar"
wait_gone "$old" || fail "the old instance did not end"
new=""
for _ in $(seq 200); do
  for w in $(xdotool search --onlyvisible --name '^Lanyx$' 2>/dev/null || true); do
    new=$(xdotool getwindowpid "$w" 2>/dev/null || true)
  done
  [ -n "$new" ] && break
  sleep 0.1
done
[ -n "$new" ] || fail "no bar after the restart"
started_pids+=("$new")
[ "$new" != "$old" ] || fail "the bar after the restart is the old one"
[ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) bars after the restart"
start_again "$work/restart/lx"
[ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) bars after starting once more"
kill -0 "$new" 2>/dev/null || fail "the new bar ended when started once more"
kill "$new"
wait_gone "$new" || fail "the new bar did not end"

start "$work/alt/lanyx-alt"
alt=$last_pid
alt_bar=$(wait_window Lanyx) || fail "no bar of lanyx-alt appeared"
close_options "$alt_bar"
box=""
for _ in $(seq 100); do
  for w in $(xdotool search --all --onlyvisible --pid "$alt" --name '^Lanyx$' 2>/dev/null || true); do
    [ "$w" != "$alt_bar" ] && box=$w
  done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no error report for the restart that cannot start"
kill -0 "$alt" 2>/dev/null || fail "the old bar ended although the restart failed"
start_again "$work/alt/lanyx-alt"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 50); do [ "$(count_windows Lanyx)" = 1 ] && break; sleep 0.1; done
[ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) windows after the error report"
[ "$(window_of Lanyx "$alt")" = "$alt_bar" ] || fail "the old bar is gone after the error report"
start_again "$work/alt/lanyx-alt"
[ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) bars after starting once more"
echo "restart claim test passed"
