#!/usr/bin/env bash
# Drives the options window of the real lx by keyboard under Xvfb:
# - after "&Löschen" the keyboard position stays at the deleted row, so End
#   then Alt+L deletes the last entry;
# - Alt+S, marked on "&Separator hinzufügen" and on "&Schließen", only moves
#   the focus between the two; Enter presses the focused one.
set -euo pipefail
lx=$1
name="options keys test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' \
  '[Buttons]' 'Anzahl=4' \
  '[Button_1]' 'Text=A' 'Link=a' '[Button_2]' 'Text=B' 'Link=b' \
  '[Button_3]' 'Text=C' 'Link=c' '[Button_4]' 'Text=D' 'Link=d' > "$work/lanyx.Ini"
settings() { tr -d '\r' < "$work/lanyx.Ini"; }
# Waits up to ten seconds until the settings hold line $1.
wait_line() {
  local _
  for _ in $(seq 100); do settings | grep -qxF "$1" && return 0; sleep 0.1; done
  return 1
}

start_x 1280x1024
start "$work/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"

# Opens the options window from bar $1, whose "Optionen" stands below
# $2 rows of entries, and gives it the keyboard.
open_options() {
  click "$1" 40 $((3 + 20 * $2 + 10))
  opt=$(wait_window Optionen) || fail "no options window appeared"
  xdotool windowfocus --sync "$opt"
}
open_options "$bar" 4

# The list starts at 16,32 with rows 13 high: B is the second row.
click "$opt" 60 51
xdotool key alt+l
wait_line 'Anzahl=3' || fail "Alt+L deleted nothing: $(settings)"
xdotool key End alt+l
wait_line 'Anzahl=2' || fail "End, Alt+L deleted nothing: $(settings)"
[ "$(settings | grep '^Text=' | head -n 2 | tr '\n' ' ')" = "Text=A Text=C " ] ||
  fail "End, Alt+L did not delete the last entry D: $(settings)"

# Alt+S twice puts the focus on "&Schließen"; Enter saves and restarts.
xdotool key alt+s alt+s Return
wait_gone "$lx_pid" || fail "Alt+S, Alt+S, Enter did not close and restart"
settings | grep -qx 'Anzahl=2' || fail "Alt+S pressed a button: $(settings)"
settings | grep -qx 'XPStyle=1' || fail "the options were not saved: $(settings)"

# The new bar is told apart by its process.
new_bar=""
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --name '^Lanyx$' 2>/dev/null || true); do
    [ "$(xdotool getwindowpid "$w" 2>/dev/null || true)" != "$lx_pid" ] && new_bar=$w
  done
  [ -n "$new_bar" ] && break
  sleep 0.1
done
[ -n "$new_bar" ] || fail "no new bar appeared"
started_pids+=("$(xdotool getwindowpid "$new_bar")")

# Alt+S once puts the focus on "&Separator hinzufügen"; Enter adds one.
open_options "$new_bar" 2
xdotool key alt+s Return
wait_line 'Anzahl=3' || fail "Alt+S, Enter added no separator: $(settings)"
settings | grep -qx 'Link=L_Separator' || fail "no separator added: $(settings)"
echo "options keys test passed"
