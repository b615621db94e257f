#!/usr/bin/env bash
# Under a window manager, whose frame the bar learns only once it is shown:
# a bar stored partly off the screen, and one taller than the screen, must
# still stand with all of their fixed buttons on the screen, and "Beenden"
# at the very bottom must be clickable.
set -euo pipefail
lx=$1
name="framed placement test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
start_x 1280x1024
start_window_manager

# A settings file with the stored place $1,$2 and $3 shortcuts in one column.
settings() {
  local n
  {
    printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' "x=$1" "y=$2"
    printf '%s\r\n' '[Buttons]' "Anzahl=$3"
    for n in $(seq "$3"); do printf '%s\r\n' "[Button_$n]" "Text=E$n" "Link=/usr/bin/true"; done
  } > "$work/lanyx.Ini"
}

# Where the client area of window $1 ends on the right and at the bottom.
client_ends() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x + w, y + h}'
}

# 2 entries and 200, which would be 4075 high; "Beenden" is the last 22
# rows of the client area, whose height the frame may have shortened.
for case in "1200 950 2" "300 100 200"; do
  read -r x y count <<<"$case"
  settings "$x" "$y" "$count"
  start "$work/lx"
  lx_pid=$last_pid
  wid=$(wait_window Lanyx) || fail "no bar window appeared"
  ends=
  for _ in $(seq 50); do
    ends=$(client_ends "$wid")
    read -r right bottom <<<"$ends"
    [ "$right" -le 1280 ] && [ "$bottom" -le 1024 ] && break
    sleep 0.1
  done
  read -r right bottom <<<"$ends"
  [ "$right" -le 1280 ] && [ "$bottom" -le 1024 ] ||
    fail "stored at $x,$y: the bar ends at $right,$bottom, beyond the 1280x1024 screen"
  height=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^HEIGHT=//p')
  click "$wid" 75 $((height - 10))
  wait_gone "$lx_pid" || fail "stored at $x,$y: Beenden did not end lx"
done
echo "framed placement test passed"
