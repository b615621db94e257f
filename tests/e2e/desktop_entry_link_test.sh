#!/usr/bin/env bash
# Clicks links to desktop entries: one by its name, found in the user's
# application folder, one by its path; each starts the entry's application
# with the link's further words as its files. GIO, which starts them, is
# loaded by the first start and not with the bar.
set -euo pipefail
lx=$1
name="desktop entry link test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
# The application writes its files, one a line, to the file given first.
cat > "$work/record" <<'EOF_RECORD'
#!/bin/sh
out=$1; shift
printf '%s\n' "$@" > "$out.tmp"; mv "$out.tmp" "$out"
EOF_RECORD
chmod +x "$work/record"
mkdir -p "$work/share/applications"
printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Probe' \
  "Exec=$work/record $work/by-name %F" > "$work/share/applications/lanyx-probe.desktop"
mkdir "$work/Meine Starter"
printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Probe' \
  "Exec=$work/record $work/by-path %F" > "$work/Meine Starter/probe.desktop"
printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=80' 'BBreite=80' \
  '[Position]' 'x=600' 'y=100' \
  '[Buttons]' 'Anzahl=2' \
  '[Button_1]' 'Text=Name' 'Link=lanyx-probe.desktop /daten/brief.odt' \
  '[Button_2]' 'Text=Pfad' "Link=$work/Meine\\ Starter/probe.desktop /daten/a.txt '/daten/b c.txt'" \
  > "$work/lanyx.Ini"

start_x
XDG_DATA_HOME="$work/share" start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar window appeared"
lx_pid=$last_pid
! grep -q libgio "/proc/$lx_pid/maps" || fail "GIO was loaded before an entry was started"

# Rows at tops 3 and 23.
click "$bar" 40 13
click "$bar" 40 33
for _ in $(seq 100); do [ -e "$work/by-name" ] && [ -e "$work/by-path" ] && break; sleep 0.1; done
[ "$(cat "$work/by-name" 2>/dev/null)" = "/daten/brief.odt" ] ||
  fail "the entry found by name got: $(cat "$work/by-name" 2>/dev/null)"
[ "$(cat "$work/by-path" 2>/dev/null)" = "$(printf '%s\n' /daten/a.txt '/daten/b c.txt')" ] ||
  fail "the entry given by path got: $(cat "$work/by-path" 2>/dev/null)"
grep -q libgio "/proc/$lx_pid/maps" || fail "GIO is not loaded after the entries were started"
echo "desktop entry link test passed"
