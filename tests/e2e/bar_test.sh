#!/usr/bin/env bash
# Runs the real lx under Xvfb from a folder of its own with a settings file,
# checks the bar's place and size, moves it, clicks "Beenden" and sees the
# program end with the new place written.
set -euo pipefail
lx=$1
work=$(mktemp -d)
xvfb_pid=
lx_pid=
cleanup() {
  [ -n "$lx_pid" ] && kill "$lx_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "bar test: $*" >&2; exit 1; }

cp "$lx" "$work/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=80' 'BBreite=80' \
  '[Position]' 'x=300' 'y=250' \
  '[Buttons]' 'Anzahl=2' \
  '[Button_1]' 'Text=Eins' 'Link=eins' \
  '[Button_2]' 'Text=Zwei' 'Link=zwei' > "$work/lanyx.Ini"

# Xvfb picks a free display itself and writes its number once it is ready,
# so parallel tests never race for one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

"$work/lx" &
lx_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lanyx$' | head -n 1) ||
  fail "no bar window appeared"

geometry() { xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
# Two entries of one column: the fixed buttons at 49, 71 and 93, client 80 x 115.
expected="X=300 Y=250 WIDTH=80 HEIGHT=115 "
[ "$(geometry)" = "$expected" ] || fail "bar at $(geometry), expected $expected"

xdotool windowmove "$wid" 320 260
for _ in $(seq 50); do [ "$(geometry)" = "X=320 Y=260 WIDTH=80 HEIGHT=115 " ] && break; sleep 0.1; done
[ "$(geometry)" = "X=320 Y=260 WIDTH=80 HEIGHT=115 " ] || fail "bar did not move: $(geometry)"

# "Beenden" spans the client width at top 93, 20 high.
xdotool mousemove --window "$wid" 40 103 click 1
for _ in $(seq 100); do kill -0 "$lx_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$lx_pid" 2>/dev/null && fail "lx did not end after Beenden"
wait "$lx_pid" || fail "lx ended with status $?"
lx_pid=

tr -d '\r' < "$work/lanyx.Ini" | grep -qx 'x=320' || fail "x not written: $(cat "$work/lanyx.Ini")"
tr -d '\r' < "$work/lanyx.Ini" | grep -qx 'y=260' || fail "y not written: $(cat "$work/lanyx.Ini")"
echo "bar test passed"
