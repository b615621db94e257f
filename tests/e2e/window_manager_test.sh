#!/usr/bin/env bash
# The real lx under a real window manager ($4), above another program's
# window: the bar, started while that window has the keyboard, is not marked
# as calling for attention; both windows and a message box carry the
# program's icon; both windows stay out of the taskbar and the pager; the
# options window opens beside the bar, to its right in the middle of the
# screen and to its left at the screen's right edge, and gets the keyboard,
# on a click of "Optionen" as on Space, and again once a message box over it
# is closed with Return; ten restarts in a row with "&Schließen" each put
# the new bar where the old one stood, keep the stored place, and hand the
# click over to the new bar, which completes the start and gets the
# keyboard without calling for attention; a second start, handed a click by
# a desktop, is completed by the running bar, which comes to the keyboard,
# also from minimized.
set -euo pipefail
# A session bus of the test's own, which ends with the test.
[ -n "${LANYX_OWN_BUS:-}" ] || exec env LANYX_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
lx=$1
listener=$2
server_time=$3
wm=$4
name="window manager test ($wm)"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
start_x 1280x1024
private_home
start_window_manager "$wm"
start "$listener" >"$work/messages"
for _ in $(seq 100); do [ -s "$work/messages" ] && break; sleep 0.1; done
[ -s "$work/messages" ] || fail "the startup listener did not start"
start xmessage -geometry 700x500+100+100 "Ein anderes Programm"
wait_window xmessage >/dev/null || fail "xmessage did not appear"

settings() {
  printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' "x=$1" "y=$2" '[Buttons]' 'Anzahl=0' \
    >"$work/lanyx.Ini"
}
stored() { tr -d '\r' <"$work/lanyx.Ini" | grep -E '^[xy]=' | tr '\n' ' '; }

# The bar of process $1 that replaces the bar of process $2.
bar_after() {
  local _ w p
  for _ in $(seq 100); do
    for w in $(windows_titled Lanyx); do
      p=$(xdotool getwindowpid "$w" 2>/dev/null || true)
      [ -n "$p" ] && [ "$p" != "$1" ] && { echo "$w $p"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Waits up to five seconds for the window manager to give window $1 the
# keyboard.
wait_active() {
  local _
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Checks that window $1, titled $2, carries the program's icon.
expect_icon() {
  local icons
  icons=$(xprop -id "$1" _NET_WM_ICON)
  [[ "$icons" == *'Icon (64 x 64)'* ]] || fail "$2 carries no icon of 64x64"
}

# Checks ten times over a second that window $1, titled $2, is not marked as
# calling for attention.
expect_no_attention_call() {
  local _ states
  for _ in $(seq 10); do
    states=$(states_of "$1")
    [[ "$states" != *DEMANDS_ATTENTION* ]] || fail "$2 calls for attention: $states"
    sleep 0.1
  done
}

# Checks that window $1, titled $2, stays out of the taskbar and the pager.
expect_tool_states() {
  local states
  states=$(states_of "$1")
  [[ "$states" == *_NET_WM_STATE_SKIP_TASKBAR* && "$states" == *_NET_WM_STATE_SKIP_PAGER* ]] ||
    fail "$2 is not kept out of taskbar and pager: $states"
}

# Opens the options window of bar $1, framed at $3, and checks that it
# stands on side $2 (right or left) of the bar, level with it, wholly on the
# screen; its id is in "options".
open_options_beside() {
  local bx by bw bh ox oy ow oh
  read -r bx by bw bh <<<"$3"
  click "$1" 25 12
  options=$(wait_window Optionen) || fail "Optionen did not open the options window"
  read -r ox oy ow oh < <(wait_placed "$options")
  wait_active "$options" || fail "the options window did not get the keyboard on a click of Optionen"
  expect_tool_states "$options" "the options window"
  expect_icon "$options" "the options window"
  if [ "$2" = right ]; then
    [ "$ox" = $((bx + bw)) ] || fail "options window at $ox,$oy, not right of the bar at $bx,$by ${bw}x$bh"
  else
    [ $((ox + ow)) = "$bx" ] || fail "options window at $ox,$oy ${ow}x$oh, not left of the bar at $bx,$by"
  fi
  [ "$oy" = "$by" ] || fail "options window at $ox,$oy, not level with the bar at $bx,$by"
  [ "$ox" -ge 0 ] && [ "$oy" -ge 0 ] && [ $((ox + ow)) -le 1280 ] && [ $((oy + oh)) -le 1024 ] ||
    fail "options window at $ox,$oy ${ow}x$oh, beyond the 1280x1024 screen"
}

settings 500 300
xdotool windowactivate --sync "$(wait_window xmessage)" 2>/dev/null || true
start "$work/lx"
bar_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar appeared"
place=$(wait_placed "$bar")
[ "${place% * *}" = "500 300" ] || fail "the bar stands at $place"
expect_no_attention_call "$bar" "the bar started beside another program's window"
expect_tool_states "$bar" "the bar"
expect_icon "$bar" "the bar"

for restart in $(seq 10); do
  open_options_beside "$bar" right "$place"
  click "$options" 184 410
  wait_gone "$bar_pid" || fail "restart $restart: the old bar did not end"
  read -r bar new_pid < <(bar_after "$bar_pid") || fail "restart $restart: no new bar appeared"
  started_pids+=("$new_pid")
  place=$(wait_placed "$bar")
  [ "${place% * *}" = "500 300" ] || fail "restart $restart: the new bar stands at $place"
  [ "$(stored)" = "x=500 y=300 " ] || fail "restart $restart: stored $(stored)"
  id=$(tr '\0' '\n' <"/proc/$new_pid/environ" | sed -n 's/^DESKTOP_STARTUP_ID=//p')
  [[ "$id" =~ ^lanyx-restart-${bar_pid}_TIME[0-9]+$ ]] ||
    fail "restart $restart: the new bar was started with the id \"$id\""
  for _ in $(seq 50); do grep -qx "remove: ID=$id" "$work/messages" && break; sleep 0.1; done
  grep -qx "remove: ID=$id" "$work/messages" || fail "restart $restart: the new bar did not complete its start"
  wait_active "$bar" || fail "restart $restart: the new bar did not get the keyboard"
  states=$(states_of "$bar")
  [[ "$states" != *DEMANDS_ATTENTION* ]] || fail "restart $restart: the new bar calls for attention: $states"
  expect_tool_states "$bar" "the new bar"
  bar_pid=$new_pid
done

# The user turns to the other program; a desktop then starts lx again on a
# click, handing it an id with the time of that click.
xdotool windowactivate --sync "$(wait_window xmessage)" 2>/dev/null || true
second="desktop-start_TIME$("$server_time")"
status=0
DESKTOP_STARTUP_ID=$second timeout 10 "$work/lx" || status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status"
for _ in $(seq 50); do grep -qx "remove: ID=$second" "$work/messages" && break; sleep 0.1; done
grep -qx "remove: ID=$second" "$work/messages" || fail "the running bar did not complete the second start"
wait_active "$bar" || fail "the second start did not bring the bar to the keyboard"

# The keyboard stands on "Optionen", the bar's first button; Space there
# brings the options window to the keyboard too. "&Löschen" (at 134,274)
# with nothing chosen brings a message box; once it is closed with Return,
# the keyboard is back in the options window.
xdotool key space
options=$(wait_window Optionen) || fail "Space on Optionen did not open the options window"
wait_active "$options" || fail "the options window did not get the keyboard on Space"
click "$options" 134 274
box=$(wait_window Fehler) || fail "Löschen with nothing chosen brought no message box"
wait_active "$box" || fail "the message box did not get the keyboard"
expect_icon "$box" "the message box"
xdotool key Return
wait_no_window Fehler || fail "Return did not close the message box"
wait_active "$options" || fail "the keyboard did not go back to the options window after the message box"

# A bar minimized from its title bar comes back with a second start, where
# the window manager lets it be minimized (mutter does not).
xdotool windowminimize "$bar" 2>/dev/null || true
minimized=no
for _ in $(seq 30); do
  [[ "$(xprop -id "$bar" WM_STATE)" == *'window state: Iconic'* ]] && { minimized=yes; break; }
  sleep 0.1
done
[ "$minimized" = yes ] || [ "$wm" = mutter ] || fail "$wm did not minimize the bar"
start_again "$work/lx"
wait_active "$bar" || fail "the second start did not bring the minimized bar to the keyboard"
[[ "$(xwininfo -id "$bar")" == *'Map State: IsViewable'* ]] || fail "the second start left the bar minimized"
# Openbox shows the way back from minimized as a moving frame.
[ "$(wait_placed "$bar")" = "$place" ] || fail "the bar came back from minimized at $(frame_of "$bar")"

# "Beenden" (top 46 in a bar 50 wide) stores the place; at the screen's right
# edge the options window opens to the bar's left.
click "$bar" 25 56
wait_gone "$bar_pid" || fail "Beenden did not end the bar"
[ "$(stored)" = "x=500 y=300 " ] || fail "Beenden stored $(stored)"
settings 1230 300
start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar appeared at the right edge"
place=$(wait_placed "$bar")
read -r bx _ bw _ <<<"$place"
[ $((bx + bw)) = 1280 ] || fail "the bar at the right edge ends at $((bx + bw))"
open_options_beside "$bar" left "$place"
echo "$name passed"
