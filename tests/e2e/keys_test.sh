#!/usr/bin/env bash
# Drives the real lx by keyboard under Xvfb: Enter and Space click the
# focused button on the bar, in the About box and in the options window,
# where typing a caption, tabbing to "&Hinzufügen" and pressing Enter adds
# the entry to the file and to the bar.
set -euo pipefail
lx=$1
name="keys test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/lanyx.Ini"
start_x 1280x1024
start "$work/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"

# Without a window manager the keys go where the X focus is. The bar's
# focus starts on "Optionen"; Tab moves it to "Über...".
xdotool windowfocus --sync "$bar"
xdotool key Tab Return
wait_window "Über das Programm" >/dev/null || fail "Enter on Über... showed no About box"
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Über das Programm$' >/dev/null || break
  sleep 0.1
done
! xdotool search --onlyvisible --name '^Über das Programm$' >/dev/null ||
  fail "Enter did not close the About box"
kill -0 "$lx_pid" 2>/dev/null || fail "lx ended with the About box"

xdotool windowfocus --sync "$bar"
xdotool key shift+Tab space
opt=$(wait_window Optionen) || fail "Space on Optionen showed no options window"

# captionEdit at 192,64 of the window; from there six Tabs pass "...", linkEdit,
# "&Reset", the colour field and the colour's "..." to "&Hinzufügen".
xdotool windowfocus --sync "$opt"
click "$opt" 260 74
xdotool type --delay 5 "Neu"
xdotool key Tab Tab Tab Tab Tab Tab Return
for _ in $(seq 50); do grep -q '^Anzahl=1' "$work/lanyx.Ini" && break; sleep 0.1; done
tr -d '\r' < "$work/lanyx.Ini" | grep -qx 'Anzahl=1' || fail "no entry added: $(cat "$work/lanyx.Ini")"
tr -d '\r' < "$work/lanyx.Ini" | grep -qx 'Text=Neu' || fail "wrong entry: $(cat "$work/lanyx.Ini")"
# One row on the bar: its client area grows from 68 to 95.
expected="X=300 Y=100 WIDTH=150 HEIGHT=95 "
for _ in $(seq 50); do [ "$(geometry "$bar")" = "$expected" ] && break; sleep 0.1; done
[ "$(geometry "$bar")" = "$expected" ] || fail "bar at $(geometry "$bar"), expected $expected"
echo "keys test passed"
