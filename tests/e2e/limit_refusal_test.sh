#!/usr/bin/env bash
# The real lx on a file that counts more entries than the options list
# shows: "&Hinzufügen" and "&Löschen" are each answered with a message box
# "Nicht möglich", and the file stays byte for byte as it was.
set -euo pipefail
lx=$1
name="limit refusal test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
# 10,001 entries, a column break after every 30 shortcuts, narrow columns,
# so that the bar fits on the screen.
{
  printf '%s\r\n' '[Ansicht]' 'FBreite=10' 'BBreite=10' '[Buttons]' 'Anzahl=10001'
  for n in $(seq 10001); do
    if (( n % 31 == 0 )); then link=S_Separator; else link=x; fi
    printf '[Button_%d]\r\nText=%d\r\nLink=%s\r\n' "$n" "$n" "$link"
  done
} > "$work/lanyx.Ini"
cp "$work/lanyx.Ini" "$work/before.Ini"

start_x 4096x1024
start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar window appeared"

# "Optionen" is the first of the three fixed buttons at the foot of the bar.
eval "$(xdotool getwindowgeometry --shell "$bar")"
click "$bar" 5 $((HEIGHT - 56))
opt=$(wait_window Optionen) || fail "the options window did not appear"
xdotool windowfocus --sync "$opt"

# A refusal shows "Nicht möglich"; OK (Return) closes it again.
refused() {
  local box
  box=$(wait_window "Nicht möglich") || fail "no refusal after $1"
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Nicht möglich\$" >/dev/null || break
    sleep 0.1
  done
  cmp -s "$work/before.Ini" "$work/lanyx.Ini" || fail "$1 changed the file"
}

# captionEdit at 192,64; "&Hinzufügen" at 192,204.
click "$opt" 260 74
xdotool type --delay 5 "Neu"
click "$opt" 268 214
refused "Hinzufügen"

# The first row of the list at 16,32; "&Löschen" at 104,264.
click "$opt" 60 38
click "$opt" 136 274
refused "Löschen"

echo "limit refusal test passed"
