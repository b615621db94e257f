#!/usr/bin/env bash
# Installs into a temporary prefix, validates the desktop entry, starts the
# installed program through its link under Xvfb, ends it with "Beenden" and
# checks that the settings land beside the real program file, not the link.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -L "$prefix/bin/lx" ] || { echo "bin/lx is not a link"; exit 1; }
[ -x "$prefix/lib/lanyx/lx" ] || { echo "lib/lanyx/lx missing"; exit 1; }
[ -f "$prefix/share/icons/hicolor/scalable/apps/lanyx.svg" ] || { echo "icon missing"; exit 1; }
entry="$prefix/share/applications/lanyx.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=$prefix/lib/lanyx/lx" "$entry" || { echo "Exec does not name the program"; exit 1; }

# On a fresh file "Fenster&position merken" is ticked, so "Beenden" writes
# the position: the one write that shows where the settings go.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  "$1/bin/lx" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Lanyx\$" | head -n 1)
  xdotool mousemove --window "$wid" 75 56 click 1
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
  echo "lx did not end after Beenden"; kill "$pid"; exit 1
' _ "$prefix"

grep -q '^x=' "$prefix/lib/lanyx/lanyx.Ini" || { echo "no settings beside the program"; exit 1; }
[ ! -e "$prefix/bin/lanyx.Ini" ] || { echo "settings written beside the link"; exit 1; }
echo "install test passed"
