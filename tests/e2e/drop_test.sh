#!/usr/bin/env bash
# Drags items from another program onto the real lx, on a German desktop: a
# desktop entry onto a shortcut, then a program whose path holds a blank
# onto the empty part of the bar. Each lands in the file and as a new
# button, and a click on that button opens it. Then a web address dragged
# onto the options window's link field is added with "&Hinzufügen". Last,
# sixty files dropped at once onto the bar near the screen's foot leave
# its fixed buttons on the screen.
set -euo pipefail
lx=$1
drag_source=$2
name="drop test"
. "$(dirname "$0")/session.sh"

# No session bus: nothing started here may start one that outlives the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8

cp "$lx" "$work/lx"
mkdir "$work/Meine Starter" "$work/Mein Programm"
printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Probe' 'Name[de]=Probestart' \
  "Exec=touch $work/entry-started" > "$work/Meine Starter/probe.desktop"
printf '#!/bin/sh\ntouch "$(dirname "$0")/started"\n' > "$work/Mein Programm/los"
chmod +x "$work/Mein Programm/los"
# One shortcut, 50 wide, on a bar 150 wide: beside it the bar is empty.
printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=150' 'BBreite=50' \
  '[Position]' 'x=600' 'y=100' \
  '[Buttons]' 'Anzahl=1' \
  '[Button_1]' 'Text=Eins' 'Link=eins' > "$work/lanyx.Ini"

start_x
start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar window appeared"

height() { xdotool getwindowgeometry --shell "$bar" | sed -n 's/^HEIGHT=//p'; }

# Drags the items $4... out of a program of the test's own and lets go at
# point $2,$3 of window $1, as a hand would: press, a few moves, a pause
# for the window to answer, release. Fails unless the drop was taken as a
# link.
drag_onto() {
  local out="$work/source.out"
  "$drag_source" "${@:4}" > "$out" &
  local source_pid=$!
  started_pids+=("$source_pid")
  local source
  source=$(wait_window Ziehquelle) || fail "no drag source appeared"
  xdotool mousemove --window "$source" 100 50 mousedown 1
  sleep 0.3
  xdotool mousemove_relative 20 0
  sleep 0.2
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2 - 5)) $((Y + $3 - 5))
  sleep 0.3
  xdotool mousemove $((X + $2)) $((Y + $3))
  sleep 0.5
  xdotool mouseup 1
  for _ in $(seq 100); do grep -q '^dropped:' "$out" && break; sleep 0.1; done
  grep -qx 'dropped: link' "$out" || fail "the drop of $4 ended as: $(cat "$out")"
  kill "$source_pid"
  wait_gone "$source_pid" || fail "the drag source did not end"
}

# Waits up to ten seconds until the file holds entry $1 with caption $2
# and link $3, and counts $1 entries.
wait_stored() {
  local expected
  expected=$(printf '[Button_%s]\nText=%s\nLink=%s\nColor=-16777201' "$1" "$2" "$3")
  local text
  for _ in $(seq 100); do
    text=$(tr -d '\r' < "$work/lanyx.Ini")
    grep -qx "Anzahl=$1" <<<"$text" && [ "$(grep -A3 -xF "[Button_$1]" <<<"$text")" = "$expected" ] &&
      return 0
    sleep 0.1
  done
  fail "entry $1 not stored as expected; the file holds: $(tr -d '\r' < "$work/lanyx.Ini")"
}

# Waits up to ten seconds for file $1 to appear.
wait_file() {
  for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}

one_entry=$(height)

# Onto the shortcut "Eins" (top 3): the entry's German name, its path.
drag_onto "$bar" 25 13 "$work/Meine Starter/probe.desktop"
wait_stored 2 Probestart "$work/Meine\\ Starter/probe.desktop"
[ "$(height)" = $((one_entry + 20)) ] || fail "no new button for the desktop entry"
# The new button is the second row, top 23.
click "$bar" 25 33
wait_file "$work/entry-started" || fail "the desktop entry's button did not start it"

# Onto the empty part beside the shortcuts.
drag_onto "$bar" 120 20 "$work/Mein Programm/los"
wait_stored 3 los "$work/Mein\\ Programm/los"
[ "$(height)" = $((one_entry + 40)) ] || fail "no new button for the program"
click "$bar" 25 53
wait_file "$work/Mein Programm/started" || fail "the program's button did not start it"

# "Optionen" stands below the three entries (top 69); the link field at
# 192,108 of the options window, "&Hinzufügen" at 192,204. The address
# opens through the opener by its path.
click "$bar" 25 79
options=$(wait_window Optionen) || fail "no options window appeared"
drag_onto "$options" 252 118 https://example.org/seite
click "$options" 268 214
wait_stored 4 example.org "$(command -v xdg-open) https://example.org/seite"
[ "$(height)" = $((one_entry + 60)) ] || fail "no new button for the address"

# The bar of four entries, 175 high, moved to just above the foot of the
# 1024x768 screen; sixty more would make it 1375 high. It becomes as tall
# as the screen, at its top, with "Beenden" at its foot.
mkdir "$work/viele"
files=()
for n in $(seq 60); do
  touch "$work/viele/datei$n"
  files+=("$work/viele/datei$n")
done
xdotool windowmove "$bar" 600 590
for _ in $(seq 50); do [[ "$(geometry "$bar")" == "X=600 Y=590 "* ]] && break; sleep 0.1; done
drag_onto "$bar" 120 20 "${files[@]}"
wait_stored 64 datei60 "$work/viele/datei60"
expected="X=600 Y=0 WIDTH=150 HEIGHT=768 "
for _ in $(seq 50); do [ "$(geometry "$bar")" = "$expected" ] && break; sleep 0.1; done
[ "$(geometry "$bar")" = "$expected" ] || fail "after sixty drops the bar is at $(geometry "$bar")"
click "$bar" 75 756
wait_no_window Lanyx || fail "Beenden at the bar's foot did not end lx"
echo "drop test passed"
