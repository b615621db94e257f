#!/usr/bin/env bash
# Time from starting lx to the first paint of its bar, and its private
# memory, for 10, 100, 1,000 and 5,000 entries of distinct colours, beside a
# minimal Qt program with the same window (the floor), also at the sizes of
# the bars of 1,000 and 5,000 entries. Runs on a private Xvfb, in rounds that take
# every case once, so that a change in the machine's load falls on all
# cases alike. Then the time without a bar on the screen while "&Schließen"
# hands over to the new bar (goal: 0 ms), for 10 and 1,000 entries.
#
# usage: bench/startup.sh [ROUNDS]   (default 20)
set -euo pipefail
rounds=${1:-20}
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLANYX_TESTS=OFF -DLANYX_BENCH=ON >/dev/null
cmake --build "$build" --target lx floor wait_painted bench_bar_gap --parallel "$(nproc)" >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# A settings file with n entries, each of a colour of its own: a separator
# every 10th entry, a new column every 50th, shortcuts otherwise. xp is the
# XP look, 1 or 0.
settings() {
  local n=$1 xp=$2
  printf '[Ansicht]\r\nFBreite=50\r\nBBreite=50\r\nXPStyle=%d\r\n[Buttons]\r\nAnzahl=%d\r\n' "$xp" "$n"
  for ((i = 1; i <= n; i++)); do
    local colour=$(((i * 2654435761) & 0xFFFFFF))
    if ((i % 50 == 0)); then
      printf '[Button_%d]\r\nText=Neue Spalte\r\nLink=S_Separator\r\n' "$i"
    elif ((i % 10 == 0)); then
      printf '[Button_%d]\r\nText=Gruppe %d\r\nLink=L_Separator\r\nColor=%d\r\n' "$i" "$i" "$colour"
    else
      printf '[Button_%d]\r\nText=Eintrag %d\r\nLink=/usr/bin/true /x\r\nColor=%d\r\n' \
        "$i" "$i" "$colour"
    fi
  done
}

# "floor 1000" is the floor's window at the size of the bar of 1,000
# entries: what of that bar's time its size alone costs; "floor 5000" the
# same for 5,000.
cases=(floor "floor 1000" "floor 5000" "lx 10" "lx 100" "lx 1000" "lx 5000" "lx 1000 classic")
program() { # case -> the program to start and its arguments, one a line
  case $1 in
  floor) echo "$build/bench/floor" ;;
  "floor 1000") printf '%s\n%s\n' "$build/bench/floor" "${bar_size[1000]}" ;;
  "floor 5000") printf '%s\n%s\n' "$build/bench/floor" "${bar_size[5000]}" ;;
  *) echo "$work/${1// /_}/lx" ;;
  esac
}
run() { # case -> one line of wait_painted
  local command
  mapfile -t command < <(program "$1")
  # What the programs say (a machine without /run/user/<uid> gets a line
  # at each start) goes to a log, not between the figures.
  "$build/bench/wait_painted" Lanyx "${command[@]}" 2>>"$work/programs.log"
}
for name in "${cases[@]}"; do
  [[ $name == floor* ]] && continue
  read -r _ n look <<<"$name"
  folder="$work/${name// /_}"
  mkdir -p "$folder"
  cp "$build/src/lx" "$folder/lx"
  settings "$n" "$([ "$look" = classic ] && echo 0 || echo 1)" >"$folder/lanyx.Ini"
done

# One line "map-ms paint-ms cpu-ms rss-KiB width height" per run in
# <case>.runs, after a round that warms the caches and measures the bar.
declare -A bar_size
for n in 1000 5000; do bar_size[$n]=$(run "lx $n" | awk '{ print $5 "x" $6 }'); done
for name in "${cases[@]}"; do run "$name" >/dev/null; done
for ((r = 0; r < rounds; r++)); do
  for name in "${cases[@]}"; do run "$name" >>"$work/${name// /_}.runs"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { cut -d' ' -f"$2" "$work/${1// /_}.runs" | median; }

read -r floor_paint floor_cpu floor_rss < <(echo "$(column floor 2) $(column floor 3) $(column floor 4)")
printf '%-16s %8s %8s %8s %8s %8s %8s %8s\n' case map-ms paint-ms cpu-ms rss-KiB paint-x cpu-x rss-x
for name in "${cases[@]}"; do
  awk -v name="$name" -v map="$(column "$name" 1)" -v paint="$(column "$name" 2)" \
    -v cpu="$(column "$name" 3)" -v rss="$(column "$name" 4)" \
    -v fpaint="$floor_paint" -v fcpu="$floor_cpu" -v frss="$floor_rss" \
    'BEGIN { printf "%-16s %8.1f %8.1f %8.1f %8d %8.2f %8.2f %8.2f\n",
             name, map, paint, cpu, rss, paint / fpaint, cpu / fcpu, rss / frss }'
done
# How the start grows past 1,000 entries: the time above the floor's at
# 5,000 entries against that at 1,000.
awk -v p1="$(column "lx 1000" 2)" -v p5="$(column "lx 5000" 2)" \
  -v c1="$(column "lx 1000" 3)" -v c5="$(column "lx 5000" 3)" \
  -v fpaint="$floor_paint" -v fcpu="$floor_cpu" \
  'BEGIN { printf "5,000 against 1,000 entries above the floor: paint %.2fx, cpu %.2fx\n",
           (p5 - fpaint) / (p1 - fpaint), (c5 - fcpu) / (c1 - fcpu) }'
# What the entries cost beyond the size of their window.
for n in 1000 5000; do
  awk -v n="$n" -v p="$(column "lx $n" 2)" -v pb="$(column "floor $n" 2)" \
    -v c="$(column "lx $n" 3)" -v cb="$(column "floor $n" 3)" -v size="${bar_size[$n]}" \
    'BEGIN { printf "%d entries against the floor of the same size (%s): paint %.2fx, cpu %.2fx\n",
             n, size, p / pb, c / cb }'
done

# One restart through "&Schließen" of the bar of a case, watched by bar_gap:
# prints the milliseconds without a bar. "Optionen" stands 56 pixels above
# the bar's bottom edge, "&Schließen" at 184,410 of the options window.
restart_gap() {
  local folder="$work/${1// /_}" pid bar options watcher WIDTH HEIGHT
  "$folder/lx" 2>>"$work/programs.log" &
  pid=$!
  bar=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^Lanyx$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$bar" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$bar" 10 $((HEIGHT - 56)) click 1
  options=$(timeout 60 xdotool search --sync --onlyvisible --name '^Optionen$' | head -n 1)
  "$build/bench/bar_gap" Lanyx 60000 >"$work/gap" &
  watcher=$!
  until grep -q watching "$work/gap" 2>/dev/null; do sleep 0.05; done
  xdotool mousemove --window "$options" 184 410 click 1
  wait "$watcher"
  wait "$pid" 2>/dev/null || true
  # The new bar is ended by its process id, as the window system gives it.
  kill "$(xdotool getwindowpid "$(xdotool search --onlyvisible --name '^Lanyx$' | head -n 1)")"
  tail -n 1 "$work/gap"
}
gap_cases=("lx 10" "lx 1000")
for ((r = 0; r < rounds; r++)); do
  for name in "${gap_cases[@]}"; do restart_gap "$name" >>"$work/${name// /_}.gaps"; done
done
for name in "${gap_cases[@]}"; do
  printf '%-16s no bar during "&Schließen": median %s ms, longest %s ms\n' "$name" \
    "$(median <"$work/${name// /_}.gaps")" "$(sort -n "$work/${name// /_}.gaps" | tail -n 1)"
done
