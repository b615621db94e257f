# Sourced by the compositor sessions of the layer-shell tests: a headless
# sway of the test's own, which shows the screen, and screenshots of it.
# The sourcing script sets "pixel_colors" to that helper.
# sway refuses to run as root; root runs it as "nobody", in a runtime
# folder that belongs to that user, and reaches its sockets by their paths.

# Starts sway on one output of $1 (WxH) with a background of colour $2 and
# no XWayland; WAYLAND_DISPLAY, "screen_display" and SWAYSOCK point at it
# afterwards, and "screen_size" is $1.
start_sway() {
  local background=$2 folder="$work/sway" _ as=()
  screen_size=$1
  command -v sway >/dev/null && command -v grim >/dev/null || {
    echo "$name: sway or grim is not installed; skipped" >&2
    exit 77
  }
  mkdir -m 755 "$folder"
  mkdir -m 700 "$folder/run"
  printf '%s\n' 'xwayland disable' "output * resolution $screen_size position 0 0 bg $background solid_color" \
    'default_border none' > "$folder/config"
  # The test's own folder is open to no other user.
  chmod 711 "$work"
  if [ "$(id -u)" = 0 ]; then
    chown nobody:nogroup "$folder/run"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  start env -i PATH="$PATH" XDG_RUNTIME_DIR="$folder/run" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman "${as[@]}" sway -c "$folder/config" >"$work/sway.log" 2>&1
  for _ in $(seq 100); do
    ls "$folder"/run/sway-ipc.*.sock >/dev/null 2>&1 && [ -S "$folder/run/wayland-1" ] && break
    sleep 0.1
  done
  [ -S "$folder/run/wayland-1" ] || fail "sway did not start: $(cat "$work/sway.log")"
  screen_display="$folder/run/wayland-1"
  export WAYLAND_DISPLAY=$screen_display XDG_SESSION_TYPE=wayland
  SWAYSOCK=$(ls "$folder"/run/sway-ipc.*.sock)
  export SWAYSOCK
  # No X display, and the platform as the program chooses it.
  unset DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
}

# The colours of the screen at the points X,Y given, one a line.
colors_at() {
  WAYLAND_DISPLAY=$screen_display grim "$work/shot.png" 2>/dev/null || return 1
  "$pixel_colors" "$work/shot.png" "$@"
}

# Waits up to ten seconds until the screen shows colour $1 at every point
# X,Y that follows.
wait_colors() {
  local color=$1 _
  shift
  for _ in $(seq 50); do
    [ -z "$(colors_at "$@" | grep -vx "$color")" ] && return 0
    sleep 0.2
  done
  return 1
}

# Clicks at $1,$2.
pointer_click() {
  pointer_drag "$1" "$2"
}
