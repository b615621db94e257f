#!/usr/bin/env bash
# Runs the real lx under Xvfb from a folder of its own with a settings file,
# checks the bar's place and size, moves it, clicks "Beenden" and sees the
# program end with the new place written.
set -euo pipefail
lx=$1
name="bar test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=80' 'BBreite=80' \
  '[Position]' 'x=300' 'y=250' \
  '[Buttons]' 'Anzahl=2' \
  '[Button_1]' 'Text=Eins' 'Link=eins' \
  '[Button_2]' 'Text=Zwei' 'Link=zwei' > "$work/lanyx.Ini"

start_x
start "$work/lx"
lx_pid=$last_pid
wid=$(wait_window Lanyx) || fail "no bar window appeared"

# Two entries of one column: the fixed buttons at 49, 71 and 93, client 80 x 115.
expected="X=300 Y=250 WIDTH=80 HEIGHT=115 "
[ "$(geometry "$wid")" = "$expected" ] || fail "bar at $(geometry "$wid"), expected $expected"

xdotool windowmove "$wid" 320 260
moved="X=320 Y=260 WIDTH=80 HEIGHT=115 "
for _ in $(seq 50); do [ "$(geometry "$wid")" = "$moved" ] && break; sleep 0.1; done
[ "$(geometry "$wid")" = "$moved" ] || fail "bar did not move: $(geometry "$wid")"

# "Beenden" spans the client width at top 93, 20 high.
click "$wid" 40 103
wait_gone "$lx_pid" || fail "lx did not end after Beenden"
wait "$lx_pid" || fail "lx ended with status $?"

tr -d '\r' < "$work/lanyx.Ini" | grep -qx 'x=320' || fail "x not written: $(cat "$work/lanyx.Ini")"
tr -d '\r' < "$work/lanyx.Ini" | grep -qx 'y=260' || fail "y not written: $(cat "$work/lanyx.Ini")"
echo "bar test passed"
