#!/usr/bin/env bash
# Clicks a document link whose opener fails: the bar must stay usable while
# the opener runs, and show a message once the opener has failed.
set -euo pipefail
lx=$1
name="opener test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
echo Text > "$work/Brief an Oma.odt"
# The desktop's opener, found first along PATH: it runs until the test
# releases it and then fails, as when no application handles a file.
mkdir "$work/bin"
cat > "$work/bin/xdg-open" <<'EOF_OPENER'
#!/bin/sh
here=$(dirname "$0")
echo "$1" > "$here/opened"
while [ ! -e "$here/release" ]; do sleep 0.05; done
exit 4
EOF_OPENER
chmod +x "$work/bin/xdg-open"
printf '%s\r\n' '[Ansicht]' 'Position=1' 'FBreite=80' 'BBreite=80' \
  '[Position]' 'x=600' 'y=100' \
  '[Buttons]' 'Anzahl=1' \
  '[Button_1]' 'Text=Brief' "Link=$work/Brief\\ an\\ Oma.odt" > "$work/lanyx.Ini"

start_x
PATH="$work/bin:$PATH" start "$work/lx"
bar=$(wait_window Lanyx) || fail "no bar window appeared"

# The entry at top 3, "Optionen" below it at top 29.
click "$bar" 40 13
for _ in $(seq 100); do [ -e "$work/bin/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/bin/opened" 2>/dev/null)" = "$work/Brief an Oma.odt" ] ||
  fail "the opener was not handed the document"
click "$bar" 40 39
wait_window Optionen >/dev/null || fail "the bar did not answer while the opener ran"

touch "$work/bin/release"
boxes() { xdotool search --onlyvisible --name "^Lanyx\$" 2>/dev/null | wc -l; }
for _ in $(seq 100); do [ "$(boxes)" -eq 2 ] && break; sleep 0.1; done
[ "$(boxes)" -eq 2 ] || fail "no message after the opener failed"
echo "opener test passed"
