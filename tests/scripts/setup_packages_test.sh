#!/usr/bin/env bash
# What the README's commands ask apt-get to install on a machine that has
# none of the packages, with stand-ins for apt-get, dpkg-query and sudo that
# note what they are asked and install nothing, and a cmake that stops the
# command after its set-up: the bar's command and install-home install
# exactly the packages that building and running need, none of the tests';
# the test command installs those and the tests' packages.
set -euo pipefail
scripts=$1
name="setup packages test"
fail() { echo "$name: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
[ "$1" = update ] && exit 0
shift
while [ "${1#-}" != "$1" ]; do shift; done
printf '%s\n' "$@" >> "$STANDIN_LOG"
STANDIN
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 1\n' > "$work/bin/cmake"
printf '#!/bin/sh\n[ "$1" = -v ] && exit 0\nexec "$@"\n' > "$work/bin/sudo"
chmod 755 "$work/bin"/*
export STANDIN_LOG="$work/asked"

# Each list with the one of this machine's release, where there is one.
release=$(. /etc/os-release && echo "$ID$VERSION_ID")
list() {
  cat "$scripts/packages-$1.txt"
  [ ! -f "$scripts/packages-$1-$release.txt" ] || cat "$scripts/packages-$1-$release.txt"
}
run_list=$(list run | sort)
tests_list=$(list tests | sort)
both_lists=$({ list run; list tests; } | sort)
[ -n "$run_list" ] && [ -n "$tests_list" ] || fail "a package list is empty"
[ -z "$(comm -12 <(echo "$run_list") <(echo "$tests_list"))" ] ||
  fail "packages on both lists: $(comm -12 <(echo "$run_list") <(echo "$tests_list"))"

for case in "run-bar|$run_list" "install-home|$run_list" "run-tests|$both_lists"; do
  command=${case%%|*}
  : > "$STANDIN_LOG"
  PATH="$work/bin:$PATH" HOME="$work/home" bash "$scripts/$command" >/dev/null 2>&1 || true
  asked=$(sort "$STANDIN_LOG")
  [ "$asked" = "${case#*|}" ] ||
    fail "$command asked apt-get for: $(echo $asked); expected: $(echo ${case#*|})"
done
echo "$name passed"
