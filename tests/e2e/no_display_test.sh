#!/usr/bin/env bash
# The real lx started outside a graphical session, with no display at all
# and with one that cannot be reached: status 1 and one German line on the
# error output, no abort and none of Qt's own lines.
set -euo pipefail
lx=$1
name="no display test"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$name: $*" >&2; exit 1; }
cp "$lx" "$work/lx"
expected="Lanyx: Keine grafische Sitzung gefunden: weder eine X-Anzeige (DISPLAY) noch eine Wayland-Anzeige (WAYLAND_DISPLAY) ist erreichbar."

for display in none ":93517"; do
  environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM
               HOME="$work" XDG_SESSION_TYPE=tty)
  [ "$display" = none ] || environment+=(DISPLAY="$display")
  status=0
  "${environment[@]}" timeout 10 "$work/lx" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "display $display: status $status: $(cat "$work/err")"
  # Only the message, after at most the program's own notes ("lx: ...", such
  # as one on a missing runtime folder): no line of Qt's.
  [ "$(tail -n 1 "$work/err")" = "$expected" ] && ! head -n -1 "$work/err" | grep -qv '^lx: ' ||
    fail "display $display: the error output is: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "display $display: the output is: $(cat "$work/out")"
done
echo "$name passed"
