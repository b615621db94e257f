#!/usr/bin/env bash
# Starts the real lx with 200 and with 5,000 entries in one column on a
# 1280x1024 screen: the bar must stand within the screen, as tall as it,
# "Optionen" at its foot must open the options window, and after the wheel
# has scrolled the entries to their top, the topmost on the screen must be
# entry 1 and start entry 1's link.
set -euo pipefail
lx=$1
name="tall bar test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
start_x 1280x1024

# Writes a settings file of $1 shortcuts in one column 150 wide at 300,100;
# entry n touches the file started_n.
settings() {
  local n
  {
    printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' '[Buttons]' "Anzahl=$1"
    for ((n = 1; n <= $1; n++)); do
      printf '%s\r\n' "[Button_$n]" "Text=E$n" "Link=/usr/bin/touch $work/started_$n"
    done
  } > "$work/lanyx.Ini"
}

# A notch of the wheel scrolls 60 pixels; the count of notches for 200 and
# 5,000 entries reaches the top of their 4,075 and 100,075 rows with room.
for case in "200 60" "5000 1700"; do
  read -r count notches <<<"$case"
  settings "$count"
  rm -f "$work"/started_*
  start "$work/lx"
  lx_pid=$last_pid
  wid=$(wait_window Lanyx) || fail "$count entries: no bar window appeared"
  expected="X=300 Y=0 WIDTH=150 HEIGHT=1024 "
  [ "$(geometry "$wid")" = "$expected" ] ||
    fail "$count entries: the bar at $(geometry "$wid"), expected $expected"

  # The wheel over the entries; then the topmost entry on the screen.
  xdotool mousemove --window "$wid" 25 500 click --repeat "$notches" --delay 1 4
  sleep 0.3
  click "$wid" 25 10
  for _ in $(seq 50); do [ -e "$work/started_1" ] && break; sleep 0.1; done
  [ -e "$work/started_1" ] ||
    fail "$count entries: the top entry did not start entry 1's link: $(ls "$work")"
  [ ! -e "$work/started_2" ] || fail "$count entries: the top entry started entry 2's link"

  # "Optionen" at 958, 66 above the foot.
  click "$wid" 75 968
  wait_window Optionen >/dev/null || fail "$count entries: Optionen did not open the options window"
  kill "$lx_pid"
  wait_gone "$lx_pid" || fail "$count entries: lx did not end"
done
echo "tall bar test passed"
