#!/usr/bin/env bash
# Installs into a prefix whose path holds a blank, validates the desktop
# entry, starts the installed program through its link under Xvfb, ends it
# with "Beenden" and checks that the settings land beside the real program
# file, not the link; then starts it once more as the menu does, through
# the desktop entry. A plain prefix gets a plain Exec= line.
set -euo pipefail
build=$1
name="install test"
. "$(dirname "$0")/session.sh"

# The Exec= line that each prefix must get.
plain="$work/plain"
cmake --install "$build" --prefix "$plain" >/dev/null
grep -qxF "Exec=$plain/lib/lanyx/lx" "$plain/share/applications/lanyx.desktop" ||
  fail "plain Exec: $(grep '^Exec=' "$plain/share/applications/lanyx.desktop")"

prefix="$work/Anna Schmidt/.local"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -L "$prefix/bin/lx" ] || fail "bin/lx is not a link"
[ -x "$prefix/lib/lanyx/lx" ] || fail "lib/lanyx/lx missing"
[ -f "$prefix/share/icons/hicolor/scalable/apps/lanyx.svg" ] || fail "icon missing"
entry="$prefix/share/applications/lanyx.desktop"
desktop-file-validate "$entry"
grep -qxF "Exec=\"$prefix/lib/lanyx/lx\"" "$entry" ||
  fail "Exec does not name the program as one word: $(grep '^Exec=' "$entry")"

# On a fresh file "Fenster&position merken" is ticked, so "Beenden" writes
# the position: the one write that shows where the settings go.
start_x
start "$prefix/bin/lx"
wid=$(wait_window Lanyx) || fail "no bar window appeared"
click "$wid" 75 56
wait_gone "$last_pid" || fail "lx did not end after Beenden"
tr -d '\r' < "$prefix/lib/lanyx/lanyx.Ini" | grep -q '^x=' || fail "no settings beside the program"
[ ! -e "$prefix/bin/lanyx.Ini" ] || fail "settings written beside the link"

# GIO reads the entry by the rules that the desktop's menu follows.
gio launch "$entry"
wid=$(wait_window Lanyx) || fail "the menu entry did not start the program"
started_pids+=("$(xdotool getwindowpid "$wid")")
click "$wid" 75 56
wait_no_window Lanyx || fail "lx started from the menu entry did not end after Beenden"
echo "install test passed"
