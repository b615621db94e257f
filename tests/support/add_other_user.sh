#!/bin/sh
# Makes the local user "lanyxother" that tests of another user's reach run
# as. Only root can; the tests skip without it. The user stays for later runs.
[ "$(id -u)" = 0 ] || exit 0
id lanyxother >/dev/null 2>&1 && exit 0
useradd --system --no-create-home --shell /usr/sbin/nologin lanyxother || id lanyxother >/dev/null
