#!/usr/bin/env bash
# Holds the real lx's settings folder locked and clicks "Beenden", which
# writes the bar's place. Another user who may read the folder locks it: the
# bar must not even wait for that, and ends having written. A writer of this
# user that hangs holds the bar's own lock: "Beenden" waits a moment, then
# reports that it cannot write, writing nothing. Runs as root, which can
# start a process of the user lanyxother; skips otherwise.
set -euo pipefail
lx=$1
name="locked folder test"
. "$(dirname "$0")/session.sh"

id lanyxother >/dev/null 2>&1 && [ "$(id -u)" = 0 ] || {
  echo "$name: skipped, needs root and the user lanyxother"
  exit 77
}

# Starts a holder of a lock on $2 (flock option $1) as the user or command
# prefix in the rest, and waits until it holds it.
hold_lock() {
  local option=$1 target=$2
  shift 2
  rm -f "$work/held"
  start "$@" bash -c 'exec 9<"$1" && flock '"$option"' 9 && echo held && exec sleep 600' _ "$target" >"$work/held"
  for _ in $(seq 100); do [ -s "$work/held" ] && return 0; sleep 0.1; done
  fail "the lock on $target was not taken"
}

inode() { stat -c %i "$work/a/lanyx.Ini"; }

start_x
mkdir "$work/a"
cp "$lx" "$work/a/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/a/lanyx.Ini"
chmod 755 "$work" "$work/a"

# Round one: another user's shared lock on the folder.
hold_lock -s "$work/a" setpriv --reuid=lanyxother --regid=lanyxother --clear-groups
stranger=$last_pid
start "$work/a/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"
before=$(inode)
click "$bar" 75 56
wait_gone "$lx_pid" || fail "Beenden did not end the bar while another user locked its folder"
[ "$(inode)" != "$before" ] || fail "Beenden wrote nothing while another user locked the folder"
kill "$stranger"

# Round two: a hung writer of this user holds the lock of the folder's
# writes, the one file that the first round's write made in the runtime
# folder.
locks=("$XDG_RUNTIME_DIR"/lanyx-*.lock)
[ "${#locks[@]}" = 1 ] && [ -f "${locks[0]}" ] || fail "no single write lock in the runtime folder: ${locks[*]}"
hold_lock -x "${locks[0]}"
start "$work/a/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"
before=$(inode)
click "$bar" 75 56
for _ in $(seq 100); do [ "$(count_windows Lanyx)" = 2 ] && break; sleep 0.1; done
[ "$(count_windows Lanyx)" = 2 ] || fail "Beenden reported nothing while the lock was held"
[ "$(inode)" = "$before" ] || fail "Beenden wrote while the lock was held"
echo "locked folder test passed"
