#!/usr/bin/env bash
# Qt's own dialogs speak the desktop's language: under a German locale the
# real lx's colour dialog is titled "Farbauswahl", under an English one
# "Select Color"; our own windows keep their German titles in both.
set -euo pipefail
lx=$1
name="language test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/lanyx.Ini"
start_x
unset LC_ALL LC_MESSAGES LANGUAGE

for case in "de_DE.UTF-8 Farbauswahl" "en_US.UTF-8 Select Color"; do
  read -r lang title <<<"$case"
  start env LANG="$lang" "$work/lx"
  lx_pid=$last_pid
  bar=$(wait_window Lanyx) || fail "$lang: no bar window appeared"
  click "$bar" 75 12
  opt=$(wait_window Optionen) || fail "$lang: no options window appeared"
  # The colour's "..." stands at 264,148 of the options window.
  click "$opt" 276 158
  dialog=$(wait_window "$title") || fail "$lang: no colour dialog titled $title"
  [ "$(owner_of "$dialog")" = "$opt" ] || fail "$lang: the colour dialog does not belong to Optionen"
  kill "$lx_pid"
  wait_gone "$lx_pid" || fail "$lang: lx did not end when asked"
done
echo "language test passed"
