#!/usr/bin/env bash
# Converts generated tab files of 1, 10 and 100 MB to a file with
# "fretpad --convert" in a Release build, and prints the throughput and the
# peak memory of each run (the fastest of three; the time is the wall clock
# of the whole process, the memory the maximum resident set from time -v).
#
#   bench/run.sh                 build in build-bench/, files in a temporary directory
#   BUILD_DIR=dir SIZES="1 10" bench/run.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
sizes=${SIZES:-1 10 100}
runs=${RUNS:-3}

if [[ ! -x /usr/bin/time ]]; then
  echo "bench/run.sh needs GNU time: sudo apt-get install time" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFRETPAD_TESTS=OFF &&
  cmake --build "$build" -j --target fretpad; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi
program=$build/fretpad

printf '%-8s %12s %10s %10s %10s %12s %12s\n' input bytes seconds 'MB/s' 'ns/byte' 'peak RSS' output
for mb in $sizes; do
  tab=$work/tab-$mb.txt
  python3 "$root/bench/gen_tabs.py" "$mb" >"$tab"
  bytes=$(stat -c %s "$tab")
  best=
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    /usr/bin/time -v "$program" --convert "$tab" --output "$work/out.txt" 2>"$work/time.txt"
    end=$EPOCHREALTIME
    secs=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    if [[ -z $best ]] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$secs
      best_rss=$rss
    fi
  done
  out_bytes=$(stat -c %s "$work/out.txt")
  awk -v mb="$mb" -v bytes="$bytes" -v s="$best" -v rss="$best_rss" -v out="$out_bytes" 'BEGIN {
    printf "%-8s %12d %10.4f %10.1f %10.1f %9.1f MB %9.1f MB\n",
      mb " MB", bytes, s, bytes / s / 1e6, s * 1e9 / bytes, rss / 1024, out / 1e6 }'
done
