#!/usr/bin/env bash
# Error reports of the real lx, each closed with Enter and each belonging
# to the window whose button brought it. "Beenden" on a read-only settings
# file reports that the place cannot be written and then ends lx all the
# same. Three reports in a row of "&Schließen", where the restart finds no
# "lx" to start, leave lx running, and the bar still answers a click.
set -euo pipefail
lx=$1
name="error reports test"
. "$(dirname "$0")/session.sh"

start_x

# Waits until $1 visible windows are titled "Lanyx": the bar, and the error
# report while it is open.
wait_lanyx_windows() {
  for _ in $(seq 100); do [ "$(count_windows Lanyx)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}

# Clicks window $1 at $2,$3 three times, and each time closes the error
# report that the click brings, which must belong to window $1, with Enter.
three_reports() {
  local round report
  for round in 1 2 3; do
    click "$1" "$2" "$3"
    wait_lanyx_windows 2 || fail "$4 $round: no error report"
    report=$(xdotool search --onlyvisible --name '^Lanyx$' | grep -vx "$bar")
    [ "$(owner_of "$report")" = "$1" ] || fail "$4 $round: the report belongs to $(owner_of "$report"), not to $1"
    xdotool key Return
    for _ in $(seq 100); do [ "$(count_windows Lanyx)" = 2 ] || break; sleep 0.1; done
    kill -0 "$lx_pid" 2>/dev/null || fail "$4 $round: lx ended with the error report"
    [ "$(count_windows Lanyx)" = 1 ] || fail "$4 $round: Enter did not close the error report"
  done
}

# Round one: the place cannot be written, so "Beenden" (top 46) reports it;
# the user asked to quit, so lx ends once the report is closed. A file
# without write bits is refused for root too.
mkdir "$work/a"
cp "$lx" "$work/a/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/a/lanyx.Ini"
cp "$work/a/lanyx.Ini" "$work/a/before.Ini"
chmod a-w "$work/a/lanyx.Ini"
start "$work/a/lx"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"
click "$bar" 75 56
wait_lanyx_windows 2 || fail "Beenden: no error report"
report=$(xdotool search --onlyvisible --name '^Lanyx$' | grep -vx "$bar")
[ "$(owner_of "$report")" = "$bar" ] || fail "Beenden: the report belongs to $(owner_of "$report"), not to the bar"
kill -0 "$lx_pid" 2>/dev/null || fail "Beenden: lx ended before the report was closed"
xdotool key Return
wait_gone "$lx_pid" || fail "Beenden: lx still runs after the report was closed"
cmp -s "$work/a/before.Ini" "$work/a/lanyx.Ini" || fail "Beenden: the read-only file changed"

# Round two: the program file is not named lx and no lx lies beside it,
# so the restart of "&Schließen" (at 8,400 of the options window) fails.
mkdir "$work/b"
cp "$lx" "$work/b/leiste"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/b/lanyx.Ini"
start "$work/b/leiste"
lx_pid=$last_pid
bar=$(wait_window Lanyx) || fail "no bar window appeared"
click "$bar" 75 12
opt=$(wait_window Optionen) || fail "no options window appeared"
three_reports "$opt" 184 410 "Schließen"
xdotool search --onlyvisible --name '^Optionen$' >/dev/null || fail "the options window closed"
click "$bar" 75 56
wait_gone "$lx_pid" || fail "Beenden did not end lx after the reports"
echo "error reports test passed"
