#!/usr/bin/env bash
# A file whose name holds a line break, dragged onto the real lx, cannot be
# one line of the settings file: the message box "Fehler" says so, and the
# file stays byte for byte as it was.
set -euo pipefail
lx=$1
drag_source=$2
name="line break drop test"
. "$(dirname "$0")/session.sh"

# No session bus: nothing started here may start one that outlives the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

cp "$lx" "$work/lx"
dropped="$work/Brief"$'\n'"alt.odt"
: > "$dropped"
printf '%s\r\n' '[Buttons]' 'Anzahl=1' '[Button_1]' 'Text=Eins' 'Link=eins' > "$work/lanyx.Ini"
cp "$work/lanyx.Ini" "$work/before.Ini"

start_x
start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar window appeared"

# A press on the drag source's window starts the drag; it is let go on the
# empty part of the bar, beside the shortcut, after a few moves.
"$drag_source" "$dropped" > "$work/source.out" &
started_pids+=("$!")
source=$(wait_window Ziehquelle) || fail "no drag source appeared"
xdotool mousemove --window "$source" 100 50 mousedown 1
sleep 0.3
xdotool mousemove_relative 20 0
sleep 0.2
eval "$(xdotool getwindowgeometry --shell "$bar")"
xdotool mousemove $((X + 115)) $((Y + 15))
sleep 0.3
xdotool mousemove $((X + 120)) $((Y + 20))
sleep 0.5
xdotool mouseup 1

box=$(wait_window Fehler) || fail "no message box after the drop of a name with a line break"
xdotool windowfocus --sync "$box" key Return
wait_no_window Fehler || fail "Return did not close the message box"
cmp -s "$work/before.Ini" "$work/lanyx.Ini" || fail "the refused drop changed the file: $(cat -A "$work/lanyx.Ini")"
echo "line break drop test passed"
