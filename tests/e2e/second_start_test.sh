#!/usr/bin/env bash
# Starts the real lx a second time under Xvfb, directly, through a link and
# from a folder whose settings file is a hard link of the first one's: each
# second start must end at once with status 0, write nothing, and bring the
# running bar to the front and to the keyboard, while a copy of the program
# in another folder, with settings of its own, runs beside it.
set -euo pipefail
lx=$1
name="second start test"
. "$(dirname "$0")/session.sh"

settings() {
  printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=80' 'BBreite=80' \
    '[Position]' 'x=300' 'y=250' '[Buttons]' 'Anzahl=1' '[Button_1]' 'Text=Eins' 'Link=eins'
}
mkdir "$work/a" "$work/b" "$work/h"
cp "$lx" "$work/a/lx"
cp "$lx" "$work/b/lx"
cp "$lx" "$work/h/lx"
settings > "$work/a/lanyx.Ini"
settings > "$work/b/lanyx.Ini"
ln "$work/a/lanyx.Ini" "$work/h/lanyx.Ini"
ln -s "$work/a/lx" "$work/link-to-lx"

# Whether window $1 stands above window $2: the root lists its children
# topmost first.
above() {
  local id
  for id in $(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+'); do
    [ "$((id))" = "$1" ] && return 0
    [ "$((id))" = "$2" ] && return 1
  done
  return 1
}

# Waits up to five seconds for window $1 to have the keyboard.
wait_focus() {
  local _
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_x
start "$work/a/lx"
a_pid=$last_pid
wait_window Lanyx >/dev/null || fail "no bar appeared"
# Both bars stand at one place; the copy's, shown later, covers the first.
start "$work/b/lx"
b_pid=$last_pid
for _ in $(seq 100); do [ "$(count_windows Lanyx)" = 2 ] && break; sleep 0.1; done
[ "$(count_windows Lanyx)" = 2 ] || fail "the copy in another folder shows no bar beside the first"
a_bar=$(window_of Lanyx "$a_pid")
b_bar=$(window_of Lanyx "$b_pid")
[ -n "$a_bar" ] && [ -n "$b_bar" ] || fail "the bars are not those of the two programs"

before=$(ls -la --time-style=full-iso "$work/a")
for second in "$work/a/lx" "$work/link-to-lx" "$work/h/lx"; do
  xdotool windowraise "$b_bar"
  xdotool windowfocus --sync "$b_bar"
  above "$b_bar" "$a_bar" || fail "the copy's bar could not be put on top"

  start_again "$second"

  [ "$(count_windows Lanyx)" = 2 ] || fail "$(count_windows Lanyx) bars after starting $second again"
  kill -0 "$a_pid" 2>/dev/null || fail "the running bar ended at the start of $second"
  kill -0 "$b_pid" 2>/dev/null || fail "the copy ended at the start of $second"
  wait_focus "$a_bar" || fail "the running bar did not get the keyboard at the start of $second"
  above "$a_bar" "$b_bar" || fail "the running bar did not come to the front at the start of $second"
done
[ "$(ls -la --time-style=full-iso "$work/a")" = "$before" ] || fail "the second starts wrote to the folder"
[ "$(settings)" = "$(cat "$work/a/lanyx.Ini")" ] || fail "the second starts changed the settings"
echo "second start test passed"
