#!/usr/bin/env bash
# Picks a program in a folder whose name holds a blank with the real file
# dialog of the options window, adds it as an entry, clicks its new button
# on the bar and sees the program run.
set -euo pipefail
lx=$1
name="picker test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
mkdir "$work/Mein Programm"
printf '#!/bin/sh\ntouch "$(dirname "$0")/gestartet"\n' > "$work/Mein Programm/start"
chmod +x "$work/Mein Programm/start"
printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=80' 'BBreite=80' \
  '[Position]' 'x=600' 'y=100' \
  '[Buttons]' 'Anzahl=1' \
  '[Button_1]' 'Text=Eins' 'Link=eins' > "$work/lanyx.Ini"

start_x
start "$work/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"

# "Optionen" stands below the one entry (top 29).
click "$bar" 40 39
options=$(wait_window Optionen) || fail "no options window appeared"
# Without a window manager the keys go where the X focus is.
xdotool windowfocus --sync "$options"

# captionEdit at 192,64; "..." beside the link field at 320,108.
click "$options" 260 74
xdotool type --delay 5 "Start"
click "$options" 332 118
# The file dialog is titled in the desktop's language: it is the window of
# lx that is neither the bar nor the options window.
dialog=""
for _ in $(seq 100); do
  for w in $(xdotool search --onlyvisible --pid "$lx_pid" 2>/dev/null); do
    [ "$w" != "$bar" ] && [ "$w" != "$options" ] && dialog=$w
  done
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "no file dialog appeared"
xdotool windowfocus --sync "$dialog"
# The dialog's name field has the focus.
xdotool type --delay 5 "$work/Mein Programm/start"
# When the name field's completion list is open, it takes the Return for
# itself and the dialog stays, as it does for a user, who presses Return
# once more.
dialog_shown() { xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
for _ in 1 2 3; do
  xdotool key Return
  for _ in $(seq 50); do dialog_shown || break; sleep 0.1; done
  dialog_shown || break
done
dialog_shown && fail "the file dialog did not close"
# The completion list may outlast the dialog for a moment, and a click while
# it is open only closes it: wait until the bar and the options window are
# all that is left.
only_two() { [ "$(xdotool search --onlyvisible --pid "$lx_pid" 2>/dev/null | wc -l)" -eq 2 ]; }
for _ in $(seq 100); do only_two && break; sleep 0.1; done
only_two || fail "the completion list stayed open after the file dialog closed"

# "&Hinzufügen" at 192,204; the new button is the second row, top 23.
click "$options" 268 214
stored() { tr -d '\r' < "$work/lanyx.Ini" | grep -qxF 'Link='"$work"'/Mein\ Programm/start'; }
for _ in $(seq 100); do stored && break; sleep 0.1; done
stored || fail "link not stored as picked: $(tr -d '\r' < "$work/lanyx.Ini" | grep '^Link=')"
click "$bar" 40 33
for _ in $(seq 100); do [ -e "$work/Mein Programm/gestartet" ] && break; sleep 0.1; done
[ -e "$work/Mein Programm/gestartet" ] || fail "the picked program did not run"
echo "picker test passed"
