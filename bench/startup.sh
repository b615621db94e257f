#!/usr/bin/env bash
# Time from starting lx to its bar being mapped, and its peak memory, for
# 0, 100 and 1,000 entries, beside a minimal Qt program with the same window
# (the floor). Runs on a private Xvfb.
#
# usage: bench/startup.sh [RUNS]   (default 20 runs per case)
set -euo pipefail
runs=${1:-20}
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLANYX_TESTS=OFF -DLANYX_BENCH=ON >/dev/null
cmake --build "$build" --target lx floor wait_mapped --parallel "$(nproc)" >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

# A settings file with n entries: shortcuts in a handful of colours, a
# separator every 10th entry and a new column every 50th.
colours=(-16777201 255 65280 16711680 8454143 16744576 -16777201 12632256)
settings() {
  local n=$1
  printf '[Ansicht]\r\nFBreite=50\r\nBBreite=50\r\n[Buttons]\r\nAnzahl=%d\r\n' "$n"
  for ((i = 1; i <= n; i++)); do
    if ((i % 50 == 0)); then
      printf '[Button_%d]\r\nText=Neue Spalte\r\nLink=S_Separator\r\n' "$i"
    elif ((i % 10 == 0)); then
      printf '[Button_%d]\r\nText=Gruppe %d\r\nLink=L_Separator\r\n' "$i" "$i"
    else
      printf '[Button_%d]\r\nText=Eintrag %d\r\nLink=/usr/bin/true /x\r\nColor=%d\r\n' \
        "$i" "$i" "${colours[i % ${#colours[@]}]}"
    fi
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints "median-ms mean-ms median-KiB median-cpu-ms" over the runs of one
# program.
measure() {
  local program=$1 out="$work/runs"
  "$build/bench/wait_mapped" Lanyx "$program" >/dev/null # warm the caches
  for ((r = 0; r < runs; r++)); do "$build/bench/wait_mapped" Lanyx "$program"; done >"$out"
  echo "$(cut -d' ' -f1 "$out" | median)" \
    "$(awk '{ sum += $1 } END { printf "%.1f", sum / NR }' "$out")" \
    "$(cut -d' ' -f2 "$out" | median)" \
    "$(cut -d' ' -f3 "$out" | median)"
}

row() { # name median-ms mean-ms KiB cpu-ms
  awk -v name="$1" -v ms="$2" -v mean="$3" -v kib="$4" -v cpu="$5" \
    -v fms="$floor_ms" -v fkib="$floor_kib" -v fcpu="$floor_cpu" \
    'BEGIN { printf "%-8s %9.1f %9.1f %9.1f %9d %7.2f %7.2f %7.2f\n",
             name, ms, mean, cpu, kib, ms / fms, cpu / fcpu, kib / fkib }'
}

read -r floor_ms floor_mean floor_kib floor_cpu < <(measure "$build/bench/floor")
printf '%-8s %9s %9s %9s %9s %7s %7s %7s\n' case median-ms mean-ms cpu-ms peak-KiB time-x cpu-x mem-x
row floor "$floor_ms" "$floor_mean" "$floor_kib" "$floor_cpu"
for n in 0 100 1000; do
  mkdir -p "$work/$n"
  cp "$build/src/lx" "$work/$n/lx"
  settings "$n" >"$work/$n/lanyx.Ini"
  read -r ms mean kib cpu < <(measure "$work/$n/lx")
  row "lx $n" "$ms" "$mean" "$kib" "$cpu"
done
