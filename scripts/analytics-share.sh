#!/usr/bin/env bash
# The analytics' share of a played level's instructions, counted by callgrind: the instructions of
# the hub's senders and record senders (and of the capture records) inside the measured play of
# the analytics benchmark, against the whole measured play (an upper bound: code inlined into a
# sender from several files is listed, and summed, once per file). Slow (valgrind); not part of CI.
#   scripts/analytics-share.sh [level]      (default 3)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${MATCH3_BENCH:-$root/build/default/bench/match3_bench}"
level="${1:-3}"
command -v valgrind >/dev/null || { echo "valgrind is missing: bash scripts/install-deps.sh" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" --toggle-collect='*MeasuredPlay*' \
  "$bench" --benchmark_filter="BM_PlayedLevelAnalytics/$level/1\$" --benchmark_min_time=0.000001 >/dev/null 2>&1
callgrind_annotate --inclusive=yes --threshold=100 "$out/cg.out" >"$out/annotated.txt"
awk '
  function count(field) { gsub(",", "", field); return field + 0 }
  /MeasuredPlay/ && total == 0 { total = count($1) }
  # The entry points the game calls; the gates and the record step are inside them.
  /AppEventManager::(Send|Firebase)/ && !/AppEventManager::SendAppEvent\(/ && !/AppEventManager::FirebaseAppEvent\(/ &&
    !/AppEventManager::SendRecord/ { hub += count($1) }
  /FBAppEvent_[A-Za-z]*Data::|AppEventTempBox::/ { captures += count($1) }
  END {
    if (total == 0) { print "no measured play found" > "/dev/stderr"; exit 1 }
    printf "play %d instructions, analytics %d (senders %d, captures %d): %.3f%%\n",
      total, hub + captures, hub, captures, 100 * (hub + captures) / total
  }' "$out/annotated.txt"
