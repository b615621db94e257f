# Sourced by the end-to-end tests: a private X server, a folder for the
# program and its settings, and the few steps every test takes with them.
# The sourcing script sets "name" first; it is used in failure messages.

# The user's runtime folder, /run/user/<uid>, as a desktop session gives
# one: the bar's claim and its write lock live there. Root gives the test a
# /run of its own, in a mount namespace of its own, so that neither the
# system nor another test sees it; other users have the system's, or none.
if [ "$(id -u)" = 0 ] && [ -z "${LANYX_TEST_OWN_RUN:-}" ]; then
  exec env LANYX_TEST_OWN_RUN=1 unshare --mount --propagation private bash -c \
    'mount -t tmpfs -o mode=755 tmpfs /run && mkdir -m 755 /run/user && mkdir -m 700 /run/user/0 &&
     exec bash "$@"' _ "$0" "$@"
fi
work=$(mktemp -d)
if [ "$(id -u)" = 0 ]; then
  export XDG_RUNTIME_DIR=/run/user/0
else
  # For the desktop's programs; lx looks for /run/user/<uid> alone.
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
started_pids=()
xvfb_pid=

cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "$name: $*" >&2; exit 1; }

# Starts Xvfb on a display it picks itself, so parallel tests never race for
# one, and points DISPLAY and Qt at it. Arguments: the screen size, WxH.
# The server must not reset when its last client goes, as a killed bar is,
# or the next program would find no display.
start_x() {
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  local _
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  export QT_QPA_PLATFORM=xcb
}

# Starts a program in the background and remembers it for the cleanup; its
# process id is in "last_pid".
start() {
  "$@" &
  last_pid=$!
  started_pids+=("$last_pid")
}

# The visible windows whose title is exactly $1, one id a line, without the
# frames that mutter (from 44 on) draws as windows of the same title.
windows_titled() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
    xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"mutter-x11-frames"' || echo "$w"
  done
}

# The id of the first visible window whose title is exactly $1, waiting up
# to twenty seconds for one.
wait_window() {
  local _ w
  for _ in $(seq 200); do
    w=$(windows_titled "$1" | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to ten seconds until no visible window has the title $1.
wait_no_window() {
  local _
  for _ in $(seq 100); do
    [ -z "$(windows_titled "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Clicks window $1 at client position $2,$3 and gives the program a moment.
# The server takes the move before the click in any case; --sync would only
# wait, for seconds, when the pointer already stands there.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}

# Waits up to ten seconds for process $1 to end; false if it still runs.
wait_gone() {
  local _
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# X, Y, WIDTH and HEIGHT of window $1 on one line.
geometry() {
  xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '
}

# How many visible windows are titled exactly $1.
count_windows() {
  windows_titled "$1" | wc -l
}

# The visible window titled exactly $1 that process $2 shows; empty if none.
window_of() {
  xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null | head -n 1 || true
}

# Starts the program $1 once more, expecting it to find its bar running and
# end at once; fails unless it ends within ten seconds with status 0.
start_again() {
  local status=0
  timeout 10 "$1" || status=$?
  [ "$status" = 0 ] || fail "the start of $1 again ended with status $status (124: it kept running)"
}

# The window that window $1 belongs to (its WM_TRANSIENT_FOR), as the
# decimal id that xdotool gives; empty when it belongs to none.
owner_of() {
  local hex
  hex=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -z "$hex" ] || printf '%d\n' "$hex"
}

# Starts a window manager on the X server, openbox unless $1 names another
# (xfwm4, kwin_x11, mutter), and waits until it has taken over the screen.
# Its messages go to $work/wm.log.
start_window_manager() {
  local wm=${1:-openbox} _
  case "$wm" in
    openbox) start openbox --sm-disable 2>"$work/wm.log" ;;
    xfwm4) start xfwm4 --compositor=off --sm-client-disable 2>"$work/wm.log" ;;
    # Without compositing KWin needs no OpenGL.
    kwin_x11) start env KWIN_COMPOSE=N kwin_x11 2>"$work/wm.log" ;;
    mutter) start mutter --x11 --replace --sm-disable 2>"$work/wm.log" ;;
    *) fail "no window manager $wm" ;;
  esac
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "$wm did not start"
}

# Gives the desktop's programs a home and settings of the test's own, also
# those that the session bus starts on request, and keeps GTK's
# accessibility bus from starting.
private_home() {
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
  export XDG_DATA_HOME="$work/home/.local/share" NO_AT_BRIDGE=1
  mkdir -p "$HOME"
  if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_CACHE_HOME \
      XDG_DATA_HOME XDG_RUNTIME_DIR NO_AT_BRIDGE QT_QPA_PLATFORM
  fi
}

# X Y WIDTH HEIGHT of window $1 with the window manager's frame, on one line.
frame_of() {
  local info extents left=0 right=0 top=0 bottom=0 x y w h
  info=$(xwininfo -id "$1")
  [[ "$info" =~ Absolute\ upper-left\ X:\ +(-?[0-9]+) ]] && x=${BASH_REMATCH[1]}
  [[ "$info" =~ Absolute\ upper-left\ Y:\ +(-?[0-9]+) ]] && y=${BASH_REMATCH[1]}
  [[ "$info" =~ Width:\ +([0-9]+) ]] && w=${BASH_REMATCH[1]}
  [[ "$info" =~ Height:\ +([0-9]+) ]] && h=${BASH_REMATCH[1]}
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
  [[ "$extents" =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] &&
    read -r left right top bottom <<<"${BASH_REMATCH[*]:1}"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits up to ten seconds until the window manager has framed window $1 and
# it stands still; prints frame_of then.
wait_placed() {
  local _ before= now
  for _ in $(seq 100); do
    now=$(frame_of "$1")
    if xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '=' && [ "$now" = "$before" ]; then
      echo "$now"
      return 0
    fi
    before=$now
    sleep 0.1
  done
  fail "window $1 was not placed by the window manager"
}

# The states of window $1 in its _NET_WM_STATE, one line.
states_of() {
  xprop -id "$1" _NET_WM_STATE | sed -n 's/.*= //p'
}
