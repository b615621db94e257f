# Sourced after session.sh by the tests under KWin: KWin 6 on a session bus
# of its own, shown in a headless sway, whose screenshots show what KWin
# shows (KWin's own screenshots need OpenGL, which a machine without a
# graphics device lacks), and KWin's fake input for pointer and keyboard.
# The sourcing script sets "pixel_colors" and "pointer" (the fake_input
# helper). Both compositors run as "nobody" when root runs the test, as
# sway_screen.sh explains.
. "$(dirname "${BASH_SOURCE[0]}")/sway_screen.sh"

# Starts KWin on one output of $1 (WxH); WAYLAND_DISPLAY points at it
# afterwards. KWin draws no wallpaper: the screen around the windows is
# "background".
start_compositor() {
  local folder="$work/sway" _ as=()
  command -v kwin_wayland >/dev/null && command -v dbus-daemon >/dev/null || {
    echo "$name: kwin_wayland is not installed; skipped" >&2
    exit 77
  }
  start_sway "$1" '#204060'
  screen_display=$WAYLAND_DISPLAY
  background='#000000'
  [ "$(id -u)" = 0 ] && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  mkdir -m 755 "$work/kwin"
  mkdir -m 700 "$work/kwin/home"
  [ "$(id -u)" = 0 ] && chown nobody:nogroup "$work/kwin/home"
  kwin_env=(env -i PATH="$PATH" HOME="$work/kwin/home" XDG_RUNTIME_DIR="$folder/run"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/run/bus" "${as[@]}")
  start "${kwin_env[@]}" dbus-daemon --session --nofork --address="unix:path=$folder/run/bus"
  for _ in $(seq 100); do [ -S "$folder/run/bus" ] && break; sleep 0.1; done
  [ -S "$folder/run/bus" ] || fail "the session bus for KWin did not start"
  # The fake input and the scripts' messages, which KWin keeps to itself
  # by default, are what the test clicks and reads windows with.
  start "${kwin_env[@]}" env WAYLAND_DISPLAY="$screen_display" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
    QT_LOGGING_RULES='js.debug=true' kwin_wayland --wayland-display "$screen_display" \
    --width "${1%x*}" --height "${1#*x}" --socket kwin-0 --no-lockscreen --no-global-shortcuts \
    >"$work/kwin.log" 2>&1
  for _ in $(seq 100); do [ -S "$folder/run/kwin-0" ] && break; sleep 0.1; done
  [ -S "$folder/run/kwin-0" ] || fail "KWin did not start: $(cat "$work/kwin.log")"
  export WAYLAND_DISPLAY="$folder/run/kwin-0"
  script_count=0
}

# Runs the KWin script $1 (JavaScript, which prints with "say") once and
# prints what it printed.
kwin_script() {
  local file="$work/kwin/script$((++script_count)).js" marker="script $script_count:" id _
  printf 'const say = text => print("%s " + text);\n%s\nsay("end");\n' "$marker" "$1" > "$file"
  chmod 644 "$file"
  id=$("${kwin_env[@]}" dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript string:"$file" string:"lanyx$script_count" |
    sed -n 's/.*int32 //p')
  [ -n "$id" ] || fail "KWin did not load a script"
  "${kwin_env[@]}" dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
    org.kde.kwin.Script.run >/dev/null
  for _ in $(seq 50); do grep -qx "js: $marker end" "$work/kwin.log" && break; sleep 0.1; done
  "${kwin_env[@]}" dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.unloadScript string:"lanyx$script_count" >/dev/null
  grep -qx "js: $marker end" "$work/kwin.log" || fail "a KWin script did not end"
  sed -n "s/^js: $marker //p" "$work/kwin.log" | grep -vx end || true
}

# Moves the pointer to $1,$2, presses the left button there, moves in
# steps through the points X,Y that follow and lets go at the last one.
pointer_drag() {
  local from="$1,$2"
  shift 2
  "$pointer" "$from" down "$@" up || fail "the pointer could not be moved"
  sleep 0.2
}

# Types Space into the window that has the keyboard.
type_space() {
  "$pointer" space || fail "the key could not be typed"
}

# Whether KWin shows a window titled exactly $1.
has_window() {
  local captions
  captions=$(kwin_script 'for (const w of workspace.stackingOrder) say(w.caption);')
  grep -qxF "$1" <<<"$captions"
}

# Closes the window titled exactly $1.
close_window() {
  kwin_script "for (const w of workspace.stackingOrder) if (w.caption === \"$1\") w.closeWindow();" >/dev/null
}
