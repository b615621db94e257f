#!/usr/bin/env bash
# Starts the real lx on a 1280x1024 screen with stored places that the
# screen shows only in part, and with a bar far taller than the screen: the
# bar must stand wholly on the screen (the tall one with its fixed buttons),
# the stored place must stay as it is until "Beenden" writes the new one,
# and "Optionen" must open the options window where it now stands.
set -euo pipefail
lx=$1
name="placement test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
start_x 1280x1024

# Writes a settings file with the stored place $1,$2 and the entries that
# follow as "Text=...", one shortcut each, in one column 150 wide.
settings() {
  local x=$1 y=$2 n=0 text
  shift 2
  {
    printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' "x=$x" "y=$y"
    printf '%s\r\n' '[Buttons]' "Anzahl=$#"
    for text in "$@"; do
      n=$((n + 1))
      printf '%s\r\n' "[Button_$n]" "Text=$text" "Link=/usr/bin/true"
    done
  } > "$work/lanyx.Ini"
}

stored() { tr -d '\r' < "$work/lanyx.Ini" | grep -E '^[xy]=' | tr '\n' ' '; }

# Starts lx and waits until its bar stands at the expected geometry.
expect_bar_at() {
  start "$work/lx"
  lx_pid=$last_pid
  wid=$(wait_window Lanyx) || fail "no bar window appeared"
  for _ in $(seq 50); do [ "$(geometry "$wid")" = "$1" ] && break; sleep 0.1; done
  [ "$(geometry "$wid")" = "$1" ] || fail "bar at $(geometry "$wid"), expected $1"
}

# Two entries: a client area of 150 x 115.
for case in "1200 950 X=1130 Y=909" "-100 300 X=0 Y=300" "600 -40 X=600 Y=0"; do
  read -r x y want_x want_y <<<"$case"
  settings "$x" "$y" Eins Zwei
  expect_bar_at "$want_x $want_y WIDTH=150 HEIGHT=115 "
  [ "$(stored)" = "x=$x y=$y " ] || fail "stored place changed at start: $(stored)"
  # "Beenden" (top 93) stores the place where the bar now stands.
  click "$wid" 75 103
  wait_gone "$lx_pid" || fail "lx did not end after Beenden"
  [ "$(stored)" = "x=${want_x#X=} y=${want_y#Y=} " ] || fail "Beenden stored $(stored)"
done

# 200 rows would make the client area 4075 high: the bar is as tall as the
# screen, with "Optionen" 66 above its foot, at 958.
mapfile -t texts < <(seq -f 'Eintrag %g' 200)
settings 300 100 "${texts[@]}"
expect_bar_at "X=300 Y=0 WIDTH=150 HEIGHT=1024 "
[ "$(stored)" = "x=300 y=100 " ] || fail "stored place changed at start: $(stored)"
click "$wid" 75 968
wait_window Optionen >/dev/null || fail "Optionen did not open the options window"
echo "placement test passed"
