#!/usr/bin/env bash
# The README's commands run by a user who is not root (nobody), from a copy
# of scripts/ whose package list names one installed package and one that is
# not: without sudo, and with a sudo that refuses, each command stops before
# doing anything else, exits non-zero and names the one command to run as
# root; with sudo, setup
# installs just the missing package through it; with nothing missing, setup
# needs neither root nor sudo.
set -euo pipefail
scripts=$1
name="setup without root test"
fail() { echo "$name: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "$name: skipped: only root can run the scripts as another user"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
copy="$work/Anna Schmidt/lanyx"
mkdir -p "$copy" "$work/home"
cp -r "$scripts" "$copy/scripts"
rm -f "$copy/scripts"/packages-*-*.txt
chown nobody "$work/home"
missing=lanyx-test-missing-package
printf '%s\n' bash "$missing" > "$copy/scripts/packages-run.txt"
echo bash > "$copy/scripts/packages-tests.txt"

# The user's commands, without sudo; a second folder adds a sudo that notes
# what it was asked to run, a third one a sudo that refuses, as sudo does
# for a user who is not in the sudoers file.
mkdir "$work/bin" "$work/bin-sudo" "$work/bin-refusing-sudo"
for command in bash env dirname dpkg-query grep id; do
  ln -s "$(command -v "$command")" "$work/bin/$command"
  ln -s "$(command -v "$command")" "$work/bin-sudo/$command"
  ln -s "$(command -v "$command")" "$work/bin-refusing-sudo/$command"
done
printf '#!/bin/sh\necho "nobody is not in the sudoers file." >&2\nexit 1\n' \
  > "$work/bin-refusing-sudo/sudo"
chmod 755 "$work/bin-refusing-sudo/sudo"
printf '#!/bin/sh\necho "$*" >> %q\n' "$work/sudo-calls" > "$work/bin-sudo/sudo"
chmod 755 "$work/bin-sudo/sudo"
touch "$work/sudo-calls"
chmod 666 "$work/sudo-calls"

# Runs $2... as nobody with PATH $1; stdout and stderr go to out and err.
as_nobody() {
  local path=$1
  shift
  setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups \
    env -i HOME="$work/home" PATH="$path" "$@" > "$work/out" 2> "$work/err"
}

for case in {bin,bin-refusing-sudo}\|{setup,run-bar,run-tests,install-home}; do
  command=${case#*|}
  status=0
  as_nobody "$work/${case%|*}" "$copy/scripts/$command" || status=$?
  [ "$status" -ne 0 ] || fail "$command with ${case%|*} ended with status 0"
  listed=$(grep -F "$missing" "$work/err") || fail "$command does not name the missing package: $(cat "$work/err")"
  [[ "$listed " != *" bash "* ]] || fail "$command names an installed package: $listed"
  line=$(grep '^    bash ' "$work/err") || fail "$command names no command to run: $(cat "$work/err")"
  eval "words=($line)"
  expected=(bash "$copy/scripts/setup")
  [ "$command" != run-tests ] || expected+=(--tests)
  [ "${words[*]}" = "${expected[*]}" ] || fail "$command names the command \"$line\""
  [ "$(ls -A "$copy")" = scripts ] && [ -z "$(ls -A "$work/home")" ] ||
    fail "$command went on: $(ls -A "$copy" "$work/home")"
done

as_nobody "$work/bin-sudo" "$copy/scripts/setup" || fail "setup with sudo failed: $(cat "$work/err")"
printf '%s\n' "-v" "apt-get update" \
  "env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing" |
  cmp -s - "$work/sudo-calls" || fail "setup asked sudo to run: $(cat "$work/sudo-calls")"

echo bash > "$copy/scripts/packages-run.txt"
as_nobody "$work/bin" "$copy/scripts/setup" || fail "setup with nothing missing failed: $(cat "$work/err")"
[ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "setup with nothing missing said: $(cat "$work/out" "$work/err")"
echo "$name passed"
