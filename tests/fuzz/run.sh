#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on a
# copy of its seed corpus. Any crash, leak, hang or sanitizer report fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${FUZZ_SECONDS:-60}"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DFRETPAD_FUZZ=ON -DFRETPAD_TESTS=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for f in "$root"/tests/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$f" .cpp)")
done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

for t in "${targets[@]}"; do
  seeds="$root/tests/fuzz/corpus/${t%_fuzz}"
  work="$(mktemp -d)"
  echo "== $t for ${seconds}s"
  "$build/tests/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$work" "$seeds" 2>&1 | tail -n 12
  status=${PIPESTATUS[0]}
  rm -rf "$work"
  if [ "$status" -ne 0 ]; then
    echo "$t failed (status $status)"
    exit 1
  fi
done
echo "fuzzing: all targets ran clean"
