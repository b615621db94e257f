#!/usr/bin/env bash
# Edits the entries in the options window of the real program under Xvfb:
# adds two, moves one up, deletes one, sets the column width and closes with
# "&Schließen". The old instance must end and the new one must show the bar
# laid out from the file: its size, and its buttons in the stored order,
# each launching its own link.
set -euo pipefail
lx=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$lx" "$dir/lx"

# One entry to start with; each entry's link leaves a mark when clicked.
cat > "$dir/lanyx.Ini" <<EOF
[Buttons]
Anzahl=1
[Button_1]
Text=Drei
Link=/usr/bin/touch $dir/drei
[Ansicht]
FBreite=80
BBreite=80
Position=1
[Position]
x=300
y=100
EOF

timeout 50 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  dir=$1
  pids=()
  # Only the two instances of this test are ended, by their ids.
  trap "kill \${pids[*]} 2>/dev/null || true" EXIT

  click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; sleep 0.2; }
  type_text() { xdotool type --delay 5 "$1"; }

  "$dir/lx" &
  old=$!
  pids+=("$old")
  bar=$(xdotool search --sync --onlyvisible --name "^Lanyx\$" | head -n 1)

  # "Optionen" stands below the one entry (top 29).
  click "$bar" 40 39
  opt=$(xdotool search --sync --onlyvisible --name "^Optionen\$" | head -n 1)
  # Without a window manager the keys go where the X focus is; put it on the
  # options window before the first key.
  xdotool windowfocus --sync "$opt"

  # captionEdit at 192,64; linkEdit at 192,108; "&Hinzufügen" at 192,204.
  for name in eins zwei; do
    click "$opt" 260 74
    type_text "${name^}"
    click "$opt" 240 118
    type_text "/usr/bin/touch $dir/$name"
    click "$opt" 268 214
  done

  # The list starts at 16,32 with rows 13 high: Drei, Eins, Zwei.
  click "$opt" 60 66     # Zwei
  click "$opt" 36 274    # "H&och": Drei, Zwei, Eins
  click "$opt" 60 40     # Drei
  click "$opt" 136 274   # "&Löschen": Zwei, Eins

  # "Spaltenbreite:" at 304,348.
  click "$opt" 315 359
  xdotool key ctrl+a
  type_text 70
  click "$opt" 184 410   # "&Schließen"

  for _ in $(seq 100); do kill -0 "$old" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$old" 2>/dev/null; then echo "the old instance did not end"; exit 1; fi

  # The new bar is told apart by its process: the X server may give it the
  # window id that the old bar had.
  new=""
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name "^Lanyx\$" 2>/dev/null || true); do
      p=$(xdotool getwindowpid "$w" 2>/dev/null || true)
      if [ -n "$p" ] && [ "$p" != "$old" ]; then new=$w; pids+=("$p"); fi
    done
    [ -n "$new" ] && break
    sleep 0.1
  done
  [ -n "$new" ] || { echo "no new bar appeared"; exit 1; }

  # Two entries in one column 70 wide: client area 70 x 115, at the stored place.
  geometry=$(xdotool getwindowgeometry --shell "$new" | grep -E "^(X|Y|WIDTH|HEIGHT)=" | tr "\n" " ")
  expected="X=300 Y=100 WIDTH=70 HEIGHT=115 "
  [ "$geometry" = "$expected" ] || { echo "new bar: $geometry, expected: $expected"; exit 1; }

  # Rows at tops 3 and 23: Zwei, then Eins; Drei is gone.
  wait_for() { for _ in $(seq 50); do [ -e "$1" ] && return 0; sleep 0.1; done; return 1; }
  click "$new" 35 13
  wait_for "$dir/zwei" || { echo "the first button did not launch Zwei"; exit 1; }
  [ ! -e "$dir/eins" ] || { echo "the first button launched Eins too"; exit 1; }
  click "$new" 35 33
  wait_for "$dir/eins" || { echo "the second button did not launch Eins"; exit 1; }
  [ ! -e "$dir/drei" ] || { echo "the deleted entry launched"; exit 1; }
  grep -q "^Anzahl=2" "$dir/lanyx.Ini" || { echo "stored count is not 2"; exit 1; }
' _ "$dir"
echo "restart test passed"
