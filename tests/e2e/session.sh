# Sourced by the end-to-end tests: a private X server, a folder for the
# program and its settings, and the few steps every test takes with them.
# The sourcing script sets "name" first; it is used in failure messages.

work=$(mktemp -d)
# A runtime folder of the session's own, as a desktop session gives one: the
# bar's claim and its write lock live there.
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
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

# The id of the first visible window whose title is exactly $1.
wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Waits up to ten seconds until no visible window has the title $1.
wait_no_window() {
  local _
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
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
  { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | wc -l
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

# Starts the window manager openbox on the X server and waits until it has
# taken over the screen.
start_window_manager() {
  start openbox --sm-disable
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}
