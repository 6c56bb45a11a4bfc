#!/usr/bin/env bash
# Regression run of the fuzz targets: each replays its seed corpus, then fuzzes for a few
# seconds. New inputs go to a scratch folder, so the committed corpus stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-10}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target level_record_fuzz table_file_fuzz

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for target in level_record table_file; do
  binary="build/fuzz/fuzz/${target}_fuzz"
  corpus="fuzz/corpus/${target}"
  echo "=== ${target}: corpus"
  "$binary" -runs=0 "$corpus"
  echo "=== ${target}: ${seconds} s"
  mkdir -p "$scratch/$target"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$scratch/$target" "$corpus"
done
