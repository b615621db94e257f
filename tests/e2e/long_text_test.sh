#!/usr/bin/env bash
# The real lx refuses a caption longer than the settings file gives back
# whole, 2,048 characters typed into the field: "&Hinzufügen" brings the
# message box "Fehler", and the file stays byte for byte as it was.
set -euo pipefail
lx=$1
name="long text test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Buttons]' 'Anzahl=1' '[Button_1]' 'Text=Erster' 'Link=erster' > "$work/lanyx.Ini"
cp "$work/lanyx.Ini" "$work/before.Ini"

start_x
start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar window appeared"
eval "$(xdotool getwindowgeometry --shell "$bar")"
click "$bar" 5 $((HEIGHT - 56))
opt=$(wait_window Optionen) || fail "the options window did not appear"
xdotool windowfocus --sync "$opt"

# captionEdit at 192,64, linkEdit at 192,108, "&Hinzufügen" at 192,204.
click "$opt" 260 74
xdotool type --delay 0 "$(printf 'x%.0s' $(seq 2048))"
click "$opt" 250 118
xdotool type --delay 5 "lang"
click "$opt" 268 214

box=$(wait_window Fehler) || fail "no message box after the add of a 2,048 characters long text"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Fehler$' >/dev/null || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Fehler$' >/dev/null && fail "Return did not close the message box"
cmp -s "$work/before.Ini" "$work/lanyx.Ini" || fail "the refused add changed the file: $(cat -A "$work/lanyx.Ini")"
echo "long text test passed"
