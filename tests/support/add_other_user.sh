#!/bin/sh
# Makes the local user "lanyxother" that tests of another user's reach run
# as. Only root can; the tests skip without it. A user made here is noted in
# the file $1, so that remove_other_user.sh takes it away after the tests.
[ "$(id -u)" = 0 ] || exit 0
id lanyxother >/dev/null 2>&1 && exit 0
useradd --system --no-create-home --shell /usr/sbin/nologin lanyxother || id lanyxother >/dev/null || exit 1
echo lanyxother > "$1"
