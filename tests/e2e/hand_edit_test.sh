#!/usr/bin/env bash
# An entry added to the settings file by hand while the real lx shows its
# options window, saved as an editor saves (a new file renamed into place),
# keeps its place: the next "&Hinzufügen" takes the number after it, as the
# file counts them then, not after the entries the list showed.
set -euo pipefail
lx=$1
name="hand edit test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Buttons]' 'Anzahl=1' '[Button_1]' 'Text=Erster' 'Link=erster' > "$work/lanyx.Ini"

start_x
start "$work/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"
# "Optionen" is the first of the three fixed buttons at the foot of the bar.
eval "$(xdotool getwindowgeometry --shell "$bar")"
click "$bar" 5 $((HEIGHT - 56))
opt=$(wait_window Optionen) || fail "the options window did not appear"
xdotool windowfocus --sync "$opt"

printf '%s\r\n' '[Buttons]' 'Anzahl=2' '[Button_1]' 'Text=Erster' 'Link=erster' \
  '[Button_2]' 'Text=VonHand' 'Link=vonhand' > "$work/lanyx.Ini.edited"
mv "$work/lanyx.Ini.edited" "$work/lanyx.Ini"

# captionEdit at 192,64, linkEdit at 192,108, "&Hinzufügen" at 192,204.
click "$opt" 260 74
xdotool type --delay 5 "Neu"
click "$opt" 250 118
xdotool type --delay 5 "neu"
click "$opt" 268 214

expected=$(printf '%s\r\n' '[Buttons]' 'Anzahl=3' '[Button_1]' 'Text=Erster' 'Link=erster' \
  '[Button_2]' 'Text=VonHand' 'Link=vonhand' '[Button_3]' 'Text=Neu' 'Link=neu' 'Color=-16777201')
for _ in $(seq 50); do [ "$(cat "$work/lanyx.Ini")" = "$expected" ] && break; sleep 0.1; done
[ "$(cat "$work/lanyx.Ini")" = "$expected" ] ||
  fail "the add did not land after the entry added by hand: $(cat -A "$work/lanyx.Ini")"
kill -0 "$lx_pid" 2>/dev/null || fail "lx ended"
echo "hand edit test passed"
