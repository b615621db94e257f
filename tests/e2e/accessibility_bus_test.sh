#!/usr/bin/env bash
# Reads both windows of the real lx through a real accessibility bus and adds
# an entry through the bus alone (tests/e2e/accessibility_bus.py).
set -euo pipefail
lx=$1
name="accessibility bus test"
. "$(dirname "$0")/session.sh"

cp "$lx" "$work/lx"
printf '%s\r\n' '[Buttons]' 'Anzahl=2' \
  '[Button_1]' 'Text=Rot' 'Link=rot' 'Color=255' \
  '[Button_2]' 'Text=' 'Link=L_Separator' > "$work/lanyx.Ini"
start_x

# The test's own session bus, which starts the accessibility bus when the
# test first asks for it and ends with it, taking that bus along: no bus
# daemon outlives the test. Qt shows itself on the bus only once a screen
# reader has asked the desktop for it, or when told to always.
# Debian's own python3 is the one that python3-pyatspi is installed for.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
  /usr/bin/python3 "$(dirname "$0")/accessibility_bus.py" "$work/lx" "$work/lanyx.Ini" ||
  fail "see above"
