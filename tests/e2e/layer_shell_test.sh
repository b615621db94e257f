#!/usr/bin/env bash
# Starts the real lx under a compositor that offers the layer shell, sway
# or KWin ($1, with a session file of its own): the program must choose
# Wayland, and the bar must stand at its stored place (fitted to the
# screen), stay visible above a normal window that covers the whole
# screen (under sway tiled or floating), stand below the About box, move
# by a drag of its own title bar, store where it stood with "Beenden",
# open the options window with "Optionen", and keep running when the
# program is started again.
set -euo pipefail
compositor=$1
lx=$2
covering_window=$3
pixel_colors=$4
pointer=$5
platform_probe=$6
name="layer shell test under $compositor"
. "$(dirname "$0")/session.sh"
. "$(dirname "$0")/${compositor}_session.sh"

red='#ff0000'
cp "$lx" "$work/lx"
start_compositor 1024x768

settings() {
  printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' "x=$1" "y=$2" > "$work/lanyx.Ini"
}
stored() { tr -d '\r' < "$work/lanyx.Ini" | grep -E '^[xy]=' | tr '\n' ' '; }

# Points of the bar standing at $1,$2: just outside its top left corner,
# on the face of "Optionen", and the centres of "Optionen" and "Beenden",
# below the title bar.
outside() { echo "$(($1 - 3)),$(($2 - 3))"; }
face() { echo "$(($1 + 5)),$(($2 + 36))"; }
optionen() { echo "$(($1 + 75)) $(($2 + 36))"; }
beenden() { echo "$(($1 + 75)) $(($2 + 80))"; }

# Waits up to ten seconds until the bar shows at $1,$2 on a screen of
# colour $3 around it: that colour just outside its corner, and neither the
# background nor the covering window's colour on its buttons.
expect_bar_at() {
  local _ colors
  for _ in $(seq 50); do
    colors=$(colors_at "$(outside "$1" "$2")" "$(face "$1" "$2")" | tr '\n' ' ') || true
    [[ "$colors" == "$3 "* && "$colors" != *" $background " && "$colors" != *" $red " ]] && return 0
    sleep 0.2
  done
  fail "no bar at $1,$2 on $3: outside and on the buttons $colors"
}

start_bar() {
  start "$work/lx" 2>>"$work/lx.log"
  lx_pid=$last_pid
}

quit_bar() {
  # shellcheck disable=SC2046
  pointer_click $(beenden "$1" "$2")
  wait_gone "$lx_pid" || fail "the bar did not end on \"Beenden\""
}

# With the layer shell offered, the program runs on Wayland itself, where
# it knows its place, even with an X display at hand, and leaves no
# platform choice to the programs it starts.
[ "$(DISPLAY=:0 "$platform_probe")" = "wayland|wayland||1" ] ||
  fail "platform asked, taken, left over, place known: $(DISPLAY=:0 "$platform_probe")"

# A stored place that reaches past the screen's right edge: the bar stands
# wholly on the screen, and "Beenden" stores where it stood.
settings 950 200
start_bar
expect_bar_at 874 200 "$background"
quit_bar 874 200
[ "$(stored)" = "x=874 y=200 " ] || fail "\"Beenden\" stored $(stored), expected x=874 y=200"

# Above a window that covers the whole screen; sway tiles it first, then
# floats it.
settings 300 200
start_bar
expect_bar_at 300 200 "$background"
# Without a title bar of its own, which Qt draws where the compositor
# draws none (KWin without its decoration plugins).
start env QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$covering_window" 2>/dev/null
wait_colors "$red" 10,10 1000,700 || fail "the covering window did not show"
expect_bar_at 300 200 "$red"
if [ "$compositor" = sway ]; then
  swaymsg -q '[title="Deckfenster"] floating enable, resize set 1024 768, move position 0 0'
  sleep 0.5
  wait_colors "$red" 10,10 1000,700 || fail "the floating window does not cover the screen"
  expect_bar_at 300 200 "$red"
fi

# "Über..." opens the About box above the bar, in the middle of the
# screen: where it crosses the bar's buttons, it shows the same colours as
# beside the bar. Once it is closed, the bar is above the
# covering window again.
about() { echo "$(($1 + 75)) $(($2 + 58))"; }
# shellcheck disable=SC2046
pointer_click $(about 300 200)
for _ in $(seq 50); do has_window "Über das Programm" && break; sleep 0.2; done
has_window "Über das Programm" || fail "\"Über...\" opened no About box"
# Two pairs of points: sway's box crosses the bar with its title strip
# and its body, KWin's smaller one with its title strip only, each pair
# at a height where the bar's buttons differ in colour from that strip.
case $compositor in
  sway) about_points=(330,250 600,250 330,285 600,285) ;;
  kwin) about_points=(400,280 600,280 400,288 600,288) ;;
esac
about_covers_bar() {
  local over beside over_low beside_low
  read -r over beside over_low beside_low < <(colors_at "${about_points[@]}" | tr '\n' ' ')
  echo "$over $beside $over_low $beside_low"
  [ "$over" = "$beside" ] && [ "$over_low" = "$beside_low" ] && [ "$over" != "$red" ]
}
for _ in $(seq 50); do about_covers_bar >/dev/null && break; sleep 0.2; done
about_covers_bar >/dev/null ||
  fail "the About box's colours over the bar and beside it: $(about_covers_bar)"
close_window "Über das Programm"
expect_bar_at 300 200 "$red"

# A drag of the title bar by 100,100 moves the bar; "Beenden" stores it.
pointer_drag 340 210 360,230 400,290 440,310
expect_bar_at 400 300 "$red"
# The bar left its old place to the window below.
wait_colors "$red" "$(face 300 200)" || fail "the bar still shows at 300,200"

# "Optionen" opens the options window, which the compositor places.
# shellcheck disable=SC2046
pointer_click $(optionen 400 300)
for _ in $(seq 50); do has_window Optionen && break; sleep 0.2; done
has_window Optionen || fail "\"Optionen\" opened no options window"

# A second start finds the bar running, brings it forward and ends. Under
# KWin, with the options window closed and the covering window clicked,
# which takes the keyboard, the bar has the keyboard after it, and Space
# presses its button "Optionen", which has the focus. sway hands the
# keyboard to the bar too, but takes it back as soon as the bar gives up
# holding it exclusively, so there the key goes to the covering window.
if [ "$compositor" = kwin ]; then
  close_window Optionen
  for _ in $(seq 50); do has_window Optionen || break; sleep 0.2; done
  has_window Optionen && fail "the options window did not close"
  pointer_click 900 700
fi
start_again "$work/lx"
kill -0 "$lx_pid" || fail "the bar ended on a second start"
if [ "$compositor" = kwin ]; then
  type_space
  for _ in $(seq 50); do has_window Optionen && break; sleep 0.2; done
  has_window Optionen || fail "Space after a second start opened no options window"
fi

quit_bar 400 300
[ "$(stored)" = "x=400 y=300 " ] || fail "\"Beenden\" stored $(stored), expected x=400 y=300"
echo "$name: passed"
