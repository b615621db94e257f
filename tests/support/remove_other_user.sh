#!/bin/sh
# Removes the user that add_other_user.sh made for this run, as noted in the
# file $1; a user that was there before the tests stays.
[ -e "$1" ] || exit 0
userdel lanyxother && rm -f "$1"
