#!/usr/bin/env bash
# Closes the options window of the real lx with "&Schließen" under Xvfb and
# watches the screen meanwhile: the old bar must stay until the new one has
# painted, so that there is no moment without a bar, and then end, leaving
# the new bar alone.
set -euo pipefail
lx=$1
bar_gap=$2
name="restart gap test"
. "$(dirname "$0")/session.sh"

mkdir "$work/a"
cp "$lx" "$work/a/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/a/lanyx.Ini"
start_x

start "$work/a/lx"
old=$last_pid
bar=$(wait_window Lanyx) || fail "no bar appeared"
# With no entries "Optionen" stands at the top of the bar, "&Schließen" at
# 184,410 of the options window.
click "$bar" 40 12
options=$(wait_window Optionen) || fail "no options window appeared"
"$bar_gap" Lanyx 20000 >"$work/gap" 2>"$work/gap.err" &
watcher=$!
for _ in $(seq 100); do grep -q watching "$work/gap" && break; sleep 0.1; done
grep -q watching "$work/gap" || fail "the watcher did not start: $(cat "$work/gap.err")"
click "$options" 184 410
wait "$watcher" || fail "$(cat "$work/gap.err")"
gap=$(tail -n 1 "$work/gap")
wait_gone "$old" || fail "the old bar did not end"
[ "$gap" = "0.0" ] || fail "there was no bar on the screen for $gap ms"
[ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) bars after the restart"
new=$(wait_window Lanyx)
started_pids+=("$(xdotool getwindowpid "$new")")
echo "restart gap test passed"
