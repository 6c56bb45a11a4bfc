#!/usr/bin/env bash
# Instructions per frame of the play scene, counted by callgrind: an idle board waiting for a swap,
# and busy frames (swap, matches, falls, cascades). Only the benchmark's measured frames are
# counted. Slow (valgrind); not part of CI.
#   scripts/callgrind-frames.sh [frames]      (default 200 frames each)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${MATCH3_BENCH:-$root/build/default/bench/match3_bench}"
frames="${1:-200}"

command -v valgrind >/dev/null || { echo "valgrind is missing: bash scripts/install-deps.sh" >&2; exit 1; }
if [ ! -x "$bench" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target match3_bench
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

for name in IdleBoardFrame CascadeFrame; do
  MATCH3_BENCH_FRAMES="$frames" valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" \
    --toggle-collect='*MeasuredFrame*' \
    "$bench" --benchmark_filter="^BM_${name}(/|\$)" >"$out/$name.log" 2>&1 ||
    { cat "$out/$name.log" >&2; exit 1; }
  if ! grep -q "^BM_${name}" "$out/$name.log"; then
    cat "$out/$name.log" >&2
    exit 1
  fi
  total="$(awk '/^(summary|totals):/ { print $2; exit }' "$out/$name.out")"
  if [ -z "$total" ]; then
    echo "no instruction count in the callgrind output of $name" >&2
    exit 1
  fi
  printf '%-16s %12d instructions per frame (%d frames)\n' "$name" "$((total / frames))" "$frames"
done
