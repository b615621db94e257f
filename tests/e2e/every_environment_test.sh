#!/usr/bin/env bash
# Starts the real lx again from environments that differ in their runtime
# folder, as a shell after su, a console or a cron job beside the desktop
# session: $XDG_RUNTIME_DIR the session's, unset, or another folder. Every
# start finds the one bar. A start in a system without the user's runtime
# folder says so once on its error output, and finds the bar all the same,
# also once the folder is made, as at the first login. Runs as root, which
# gives the test a /run/user of its own; skips otherwise.
set -euo pipefail
lx=$1
name="every environment test"
. "$(dirname "$0")/session.sh"

[ "$(id -u)" = 0 ] || {
  echo "$name: skipped, needs root to make and remove the user's runtime folder"
  exit 77
}

mkdir "$work/a" "$work/elsewhere"
chmod 700 "$work/elsewhere"
cp "$lx" "$work/a/lx"
printf '%s\r\n' '[Ansicht]' 'Position=1' '[Position]' 'x=300' 'y=100' > "$work/a/lanyx.Ini"
note="no runtime folder of this user"
start_x

# Starts lx again in the environment that the arguments give (env's), and
# checks that it ends at once and leaves one bar; its error output goes to
# $work/err.
again_with() {
  local status=0
  timeout 10 env "$@" "$work/a/lx" 2>"$work/err" || status=$?
  [ "$status" = 0 ] || fail "the start with $* ended with status $status (124: it kept running)"
  [ "$(count_windows Lanyx)" = 1 ] || fail "$(count_windows Lanyx) bars after the start with $*"
}
# How often the note stands in $work/err.
notes() { grep -c "$note" "$work/err" || true; }

environments=("XDG_RUNTIME_DIR=/run/user/0" "-u XDG_RUNTIME_DIR" "XDG_RUNTIME_DIR=$work/elsewhere")

# The desktop session's bar, and starts from every environment.
start env XDG_RUNTIME_DIR=/run/user/0 "$work/a/lx"
bar_pid=$last_pid
wait_window Lanyx >/dev/null || fail "no bar appeared"
for environment in "${environments[@]}"; do
  # shellcheck disable=SC2086 # the words of the environment are env's arguments
  again_with $environment
  [ "$(notes)" = 0 ] || fail "the start with $environment noted a missing runtime folder"
done
kill "$bar_pid"
wait_gone "$bar_pid" || fail "the bar did not end"

# No runtime folder: the bar and every start note it, once. The bar's Qt
# would make the folder that $XDG_RUNTIME_DIR names.
rm -rf /run/user/0
start env -u XDG_RUNTIME_DIR "$work/a/lx" 2>"$work/bar.err"
bar_pid=$last_pid
wait_window Lanyx >/dev/null || fail "no bar appeared without a runtime folder"
[ "$(grep -c "$note" "$work/bar.err")" = 1 ] || fail "the bar without a runtime folder did not note it once: $(cat "$work/bar.err")"
for environment in "${environments[@]}"; do
  # shellcheck disable=SC2086
  again_with $environment
  [ "$(notes)" = 1 ] || fail "the start with $environment did not note the missing folder once: $(cat "$work/err")"
done
# The folder appears while the bar runs.
mkdir -m 700 /run/user/0
for environment in "${environments[@]}"; do
  # shellcheck disable=SC2086
  again_with $environment
done
echo "every environment test passed"
