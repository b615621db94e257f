#!/usr/bin/env bash
# A lanyx.Ini saved by Windows editors in other forms than the plain one (CR
# line ends only, CR CR LF from a line-end conversion done twice, Notepad's
# "Unicode", UTF-16 with its byte order mark) brings up the real lx with the
# same buttons as the plain file. After an add through the options window,
# the Windows profile functions themselves (under Wine) read every old entry
# and the new one from the file that lx wrote.
set -euo pipefail
lx=$1
profile_calls=$2
wine=$3
wine_server=$4
name="file forms test"
. "$(dirname "$0")/session.sh"

# No session bus: nothing started here may start one that outlives the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export WINEPREFIX="$work/wine" WINEDEBUG=-all

# The entries in Windows-1252, one line each.
entries=('[Buttons]' 'Anzahl=3' '[Button_1]' 'Text=B'$'\xFC''ro' 'Link=/usr/bin/true' 'Color=255'
  '[Button_2]' 'Text=Spiele' 'Link=L_Separator' '[Button_3]' 'Text=Rechner' 'Link=rechner')
forms=(plain cr crcrlf utf16)

# Writes the entries in form $1 to file $2.
write_form() {
  case $1 in
    plain) printf '%s\r\n' "${entries[@]}" > "$2" ;;
    cr) printf '%s\r' "${entries[@]}" > "$2" ;;
    crcrlf) printf '%s\r\r\n' "${entries[@]}" > "$2" ;;
    utf16) { printf '\xFF\xFE'; printf '%s\r\n' "${entries[@]}" | iconv -f WINDOWS-1252 -t UTF-16LE; } > "$2" ;;
  esac
}

# The file $1 as UTF-8 text with LF line ends, whichever form it has.
as_lines() {
  if [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ]; then
    iconv -f UTF-16 -t UTF-8 "$1"
  else
    iconv -f WINDOWS-1252 -t UTF-8 "$1"
  fi | sed 's/\r\r*$//; s/\r/\n/g; s/\r//g'
}

start_x
for form in "${forms[@]}"; do
  mkdir "$work/$form"
  cp "$lx" "$work/$form/lx"
  write_form "$form" "$work/$form/lanyx.Ini"
  start "$work/$form/lx"
  pid=$last_pid
  bar=$(window_of Lanyx "$pid")
  for _ in $(seq 100); do [ -n "$bar" ] && break; sleep 0.1; bar=$(window_of Lanyx "$pid"); done
  [ -n "$bar" ] || fail "no bar window appeared for the $form file"
  sleep 0.5
  import -window "$bar" "$work/$form.png"
  if [ "$form" = plain ]; then
    kill "$pid"
    wait_gone "$pid" || fail "the bar of the plain file did not end"
    continue
  fi
  [ "$(compare -metric AE "$work/plain.png" "$work/$form.png" null: 2>&1)" = 0 ] ||
    fail "the bar of the $form file differs from the plain file's"

  # "Optionen" is the first of the three fixed buttons at the foot of the bar.
  eval "$(xdotool getwindowgeometry --shell "$bar")"
  click "$bar" 5 $((HEIGHT - 56))
  opt=$(window_of Optionen "$pid")
  for _ in $(seq 100); do [ -n "$opt" ] && break; sleep 0.1; opt=$(window_of Optionen "$pid"); done
  [ -n "$opt" ] || fail "the options window did not appear for the $form file"
  xdotool windowfocus --sync "$opt"
  # captionEdit at 192,64, linkEdit at 192,108, "&Hinzufügen" at 192,204.
  click "$opt" 260 74
  xdotool type --delay 5 "Neu"
  click "$opt" 250 118
  xdotool type --delay 5 "neu"
  click "$opt" 268 214
  for _ in $(seq 50); do as_lines "$work/$form/lanyx.Ini" | grep -qx 'Anzahl=4' && break; sleep 0.1; done
  as_lines "$work/$form/lanyx.Ini" | grep -qx 'Anzahl=4' ||
    fail "the add did not land in the $form file: $(cat -A "$work/$form/lanyx.Ini")"
  kill "$pid"
  wait_gone "$pid" || fail "the bar of the $form file did not end"
done

hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
# What Windows must read of each file: the old entries and the new one.
expected=('4' 'B'$'\xFC''ro' '/usr/bin/true' '255' 'Spiele' 'L_Separator' 'Rechner' 'rechner'
  'Neu' 'neu' '-16777201')
names=('Buttons Anzahl' 'Button_1 Text' 'Button_1 Link' 'Button_1 Color' 'Button_2 Text'
  'Button_2 Link' 'Button_3 Text' 'Button_3 Link' 'Button_4 Text' 'Button_4 Link' 'Button_4 Color')
: > "$work/calls.txt"
for form in cr crcrlf utf16; do
  for n in "${names[@]}"; do
    printf 'R %s %s %s %s\n' "$(hex "Z:${work//\//\\}\\$form\\lanyx.Ini")" "$(hex "${n% *}")" \
      "$(hex "${n#* }")" "$(hex '(fehlt)')" >> "$work/calls.txt"
  done
done
status=0
"$wine" "$profile_calls" "Z:${work//\//\\}\\calls.txt" "Z:${work//\//\\}\\results.txt" \
  > "$work/wine.log" 2>&1 || status=$?
"$wine_server" -k || true
[ "$status" = 0 ] || fail "Wine failed: $(cat "$work/wine.log")"
mapfile -t results < "$work/results.txt"
i=0
for form in cr crcrlf utf16; do
  for k in "${!names[@]}"; do
    [ "${results[$i]}" = "$(hex "${expected[$k]}")" ] ||
      fail "Windows reads ${names[$k]} of the $form file as $(printf '%s' "${results[$i]}" | xxd -r -p | cat -A), not ${expected[$k]}: $(cat -A "$work/$form/lanyx.Ini")"
    i=$((i + 1))
  done
done
echo "file forms test passed"
