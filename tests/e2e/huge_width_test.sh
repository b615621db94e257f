#!/usr/bin/env bash
# A column width far beyond the screen, written into the file by hand, still
# gives a bar of the real lx that is no wider than the screen and whose
# "Beenden" ends it.
set -euo pipefail
lx=$1
name="huge width test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Ansicht]' 'FBreite=2147483647' 'BBreite=2147483647' \
  '[Buttons]' 'Anzahl=1' '[Button_1]' 'Text=Erster' 'Link=erster' > "$work/lanyx.Ini"

start_x 1024x768
start "$work/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"
eval "$(xdotool getwindowgeometry --shell "$bar")"
(( WIDTH <= 1024 )) || fail "the bar is $WIDTH wide on a screen 1024 wide"
(( X >= 0 && X + WIDTH <= 1024 )) || fail "the bar stands from $X to $((X + WIDTH)), beyond the screen"
# "Beenden" is the last of the three fixed buttons at the foot of the bar.
click "$bar" 5 $((HEIGHT - 12))
wait_gone "$lx_pid" || fail "Beenden did not end lx"
echo "huge width test passed"
