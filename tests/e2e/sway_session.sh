# Sourced after session.sh by the tests under sway: sway itself, and a
# pointer that clicks and drags. The sourcing script sets "pixel_colors"
# and "pointer" (the virtual_pointer helper).
. "$(dirname "${BASH_SOURCE[0]}")/sway_screen.sh"

# Starts sway on one output of $1 (WxH); the screen around the windows is
# "background".
start_compositor() {
  background='#204060'
  start_sway "$1" "$background"
}

# Moves the pointer to $1,$2, presses the left button there, moves in
# steps through the points X,Y that follow and lets go at the last one.
pointer_drag() {
  local from="$1,$2"
  shift 2
  "$pointer" "$screen_size" "$from" down "$@" up || fail "the pointer could not be moved"
  sleep 0.2
}

# Whether sway shows a window titled exactly $1.
has_window() {
  swaymsg -t get_tree | grep -q "\"name\": \"$1\""
}

# Closes the window titled exactly $1.
close_window() {
  swaymsg -q "[title=\"$1\"] kill"
}
