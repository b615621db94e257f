#!/usr/bin/env bash
# scripts/install-home --autostart into a temporary home, from the build
# under test: checks every file it names, validates both desktop entries,
# starts the bar under Xvfb as the session's autostart would, through the
# autostart entry, and ends it with "Beenden"; then --remove takes away all
# but the settings. Once in a home whose path holds a blank, with the
# autostart folder in ~/.config, and once in XDG_CONFIG_HOME.
set -euo pipefail
build=$1
name="install-home test"
. "$(dirname "$0")/session.sh"
install_home="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-home"

# No session bus: the launcher below must not start one that outlives the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
start_x

# Arguments: the home folder, XDG_CONFIG_HOME (empty: unset) and the
# autostart entry that must result.
install_and_remove() {
  local home=$1 config=$2 autostart=$3
  local prefix="$home/.local"
  local menu="$prefix/share/applications/lanyx.desktop"
  local env=(env -u XDG_CONFIG_HOME HOME="$home")
  [ -z "$config" ] || env+=(XDG_CONFIG_HOME="$config")

  "${env[@]}" "$install_home" --autostart --from-build "$build" > "$work/out" ||
    fail "install-home --autostart failed"
  local path
  for path in "$prefix/lib/lanyx/lx" "$prefix/bin/lx" "$menu" \
    "$prefix/share/icons/hicolor/scalable/apps/lanyx.svg" "$autostart"; do
    [ -e "$path" ] || fail "$path missing"
    grep -qF " $path" "$work/out" || fail "the output does not name $path: $(cat "$work/out")"
  done
  [ -L "$prefix/bin/lx" ] || fail "bin/lx is not a link"
  # The command it names pastes into a shell as it stands.
  local command
  command=$(grep -A2 'with this command:' "$work/out" | sed -n 's/^    //p')
  eval "words=($command)"
  [ "${#words[@]}" = 1 ] && [ "${words[0]}" = "$prefix/bin/lx" ] ||
    fail "install-home names the command \"$command\""
  desktop-file-validate "$menu" || fail "invalid menu entry"
  desktop-file-validate "$autostart" || fail "invalid autostart entry"
  [ "$(grep '^Exec=' "$autostart")" = "$(grep '^Exec=' "$menu")" ] ||
    fail "autostart $(grep '^Exec=' "$autostart") differs from the menu entry's"

  # GIO reads the entry by the desktop entry rules, as session managers do.
  gio launch "$autostart"
  local wid pid
  wid=$(wait_window Lanyx) || fail "the autostart entry did not start the bar"
  pid=$(xdotool getwindowpid "$wid")
  started_pids+=("$pid")
  [ "$(readlink "/proc/$pid/exe")" = "$prefix/lib/lanyx/lx" ] ||
    fail "the bar runs $(readlink "/proc/$pid/exe"), not the installed program"
  # "Beenden" writes the place, and with it the settings file.
  click "$wid" 75 56
  wait_gone "$pid" || fail "the bar did not end after Beenden"
  [ -f "$prefix/lib/lanyx/lanyx.Ini" ] || fail "no settings beside the installed program"

  "${env[@]}" "$install_home" --remove > "$work/out" || fail "install-home --remove failed"
  grep -qF "$prefix/lib/lanyx/lanyx.Ini" "$work/out" ||
    fail "--remove does not say where the settings stay: $(cat "$work/out")"
  local left
  left=$(find "$home" "${config:-$home}" \( -type f -o -type l \) -print | sort -u)
  [ "$left" = "$prefix/lib/lanyx/lanyx.Ini" ] ||
    fail "after --remove, expected only the settings, found: $left"
  # Only the base folders ~/.local and ~/.config may stay, which a desktop
  # home always has.
  left=$(find "$home" "${config:-$home}" -type d -empty -print |
    grep -vxF -e "$prefix" -e "${config:-$home/.config}" || true)
  [ -z "$left" ] || fail "after --remove, empty folders are left: $left"
}

install_and_remove "$work/Anna Schmidt" "" "$work/Anna Schmidt/.config/autostart/lanyx.desktop"
install_and_remove "$work/anna" "$work/config" "$work/config/autostart/lanyx.desktop"
# The entries of scripts/run-bar (build/src/lanyx.Ini beside the scripts)
# come along into a home whose program has no settings yet, and only then.
top="$work/lanyx"
mkdir -p "$top/build/src"
cp -r "$(dirname "$install_home")" "$top/scripts"
printf '%s\r\n' '[Buttons]' 'Anzahl=1' '[Button_1]' 'Text=Mitgenommen' 'Link=/usr/bin/true' \
  > "$top/build/src/lanyx.Ini"
home="$work/carried"
env -u XDG_CONFIG_HOME HOME="$home" "$top/scripts/install-home" --from-build "$build" > "$work/out" ||
  fail "install-home with run-bar's settings failed"
cmp -s "$top/build/src/lanyx.Ini" "$home/.local/lib/lanyx/lanyx.Ini" ||
  fail "the settings of run-bar did not come along"
grep -qF "$top/build/src/lanyx.Ini" "$work/out" || fail "install-home does not say it took them: $(cat "$work/out")"
printf '%s\r\n' '[Buttons]' 'Anzahl=0' > "$top/build/src/lanyx.Ini"
env -u XDG_CONFIG_HOME HOME="$home" "$top/scripts/install-home" --from-build "$build" > "$work/out" ||
  fail "install-home over an install failed"
grep -q Mitgenommen "$home/.local/lib/lanyx/lanyx.Ini" || fail "a second install replaced the installed settings"
! grep -qF "$top/build/src/lanyx.Ini" "$work/out" || fail "a second install says it took run-bar's settings"
echo "install-home test passed"
