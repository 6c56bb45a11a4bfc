#!/usr/bin/env bash
# Instructions of the play scene counted by callgrind, per measured call: the mean and the maximum
# (so that a peak cannot hide in a mean). Only the benchmarks' measured calls are counted; the
# benchmark writes the counts out after each one.
#   idle frames of levels 1 and 3 (9 × 9) and of the frame benchmarks' level, the first frames of
#   level 3 (the pieces' start animations and the first move check), busy frames (swaps,
#   matches, falls, cascades), every frame of an autoplay of every shipped level (the levels
#   shared out among runs side by side, one per processor), board builds of 5 × 5 and 9 × 9 (and
#   per cell), the hint frame on 9 × 9, and a rendered 540 × 960 frame of a still and of a busy
#   board; the level editor's full grid rebuild, one cell edit and an idle frame; the idle lobby
#   and the idle frame of every shipped level (one line a level); the start: the whole process to
#   its first frame, and every frame of a real start (first scene to level 1's first swap: the
#   first frame and the largest after it); the peak memory of a played level.
# With --window, it also runs the game in a window on a virtual display (Xvfb, started when DISPLAY
# is not set): the instructions of every thread per frame of a still board, the idle lobby, an
# autoplay and a pointer resting on the board, the frames per second the game holds, and the window
# frame benchmark's rate, and the main thread's frames of a real start in a window.
# Slow (valgrind); not part of CI.
#   scripts/callgrind-frames.sh [--window] [frames]      (default 100 frames each)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${MATCH3_BENCH:-$root/build/default/bench/match3_bench}"
game="${MATCH3_GAME:-$root/build/default/app/match3}"
window=0
if [ "${1:-}" = "--window" ]; then
  window=1
  shift
fi
frames="${1:-100}"
# Idle frames of each level in the run over every shipped level.
level_frames="${MATCH3_LEVEL_FRAMES:-20}"

command -v valgrind >/dev/null || { echo "valgrind is missing: bash scripts/install-deps.sh" >&2; exit 1; }
if [ ! -x "$bench" ] || [ ! -x "$game" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target match3_bench match3
fi

out="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT

# part_stats LABEL < NAMES: the count, mean and maximum of the instruction counts of callgrind's
# part files, named on standard input (separated by NUL), empty ones left out.
part_stats() {
  local label="$1" stats
  stats="$(xargs -0 awk '/^(summary|totals):/ { print $2; nextfile }' |
    awk '$1 > 0 { n++; s += $1; if ($1 > m) m = $1 } END { if (n) printf "%d %d %d", n, s / n, m }')"
  if [ -z "$stats" ]; then
    echo "no instruction count in the callgrind output of $label" >&2
    exit 1
  fi
  echo "$stats"
}

# measure LABEL FILTER FUNCTION [CELLS]: runs the benchmarks matching FILTER under callgrind,
# counting inside FUNCTION, and prints the mean and maximum per measured call (and per cell).
measure() {
  local label="$1" filter="$2" function="$3" cells="${4:-}"
  rm -f "$out"/run.out*
  MATCH3_BENCH_FRAMES="$frames" valgrind --tool=callgrind --callgrind-out-file="$out/run.out" \
    --toggle-collect="*${function}*" --dump-instr=no --dump-line=no \
    "$bench" --benchmark_filter="$filter" >"$out/run.log" 2>&1 ||
    { cat "$out/run.log" >&2; exit 1; }
  if ! grep -q "^BM_" "$out/run.log" || grep -q "error_occurred\|ERROR OCCURRED" "$out/run.log"; then
    cat "$out/run.log" >&2
    exit 1
  fi
  # Each dump after a measured call is one part file; the last file (the end of the run) is empty.
  local n mean max
  read -r n mean max <<<"$(find "$out" -name 'run.out.*' -print0 | part_stats "$label")"
  [ -n "$n" ] || exit 1
  if [ -n "$cells" ]; then
    printf '%-24s mean %11d  max %11d instructions (%d calls); %d per cell\n' "$label" "$mean" "$max" "$n" \
      "$((mean / cells))"
  else
    printf '%-24s mean %11d  max %11d instructions (%d calls)\n' "$label" "$mean" "$max" "$n"
  fi
}

# run_shards NAME FILTER FUNCTION: runs the benchmarks matching FILTER under callgrind, counting
# inside FUNCTION, with the shipped levels shared out among runs side by side (MATCH3_BENCH_SHARD),
# one per processor; their outputs are $out/NAME<i>.out*.
run_shards() {
  local name="$1" filter="$2" function="$3"
  local shards
  shards="$(nproc)"
  rm -f "$out/$name"*
  local pids=() i
  for ((i = 0; i < shards; i++)); do
    MATCH3_BENCH_SHARD="$i/$shards" valgrind --tool=callgrind --callgrind-out-file="$out/$name$i.out" \
      --toggle-collect="*${function}*" --dump-instr=no --dump-line=no \
      "$bench" --benchmark_filter="$filter" >"$out/$name$i.log" 2>&1 &
    pids+=("$!")
  done
  for ((i = 0; i < shards; i++)); do
    wait "${pids[$i]}" || { cat "$out/$name$i.log" >&2; exit 1; }
    if ! grep -q "^BM_" "$out/$name$i.log" || grep -q "error_occurred\|ERROR OCCURRED" "$out/$name$i.log"; then
      cat "$out/$name$i.log" >&2
      exit 1
    fi
  done
}

# measure_shards LABEL FILTER FUNCTION: as measure, for the autoplay of every shipped level, with
# the levels shared out among runs side by side (run_shards).
measure_shards() {
  local label="$1" filter="$2" function="$3"
  run_shards shard "$filter" "$function"
  local n mean max
  read -r n mean max <<<"$(find "$out" -name 'shard*.out.*' -print0 | part_stats "$label")"
  [ -n "$n" ] || exit 1
  printf '%-24s mean %11d  max %11d instructions (%d calls)\n' "$label" "$mean" "$max" "$n"
}

# measure_levels LABEL FILTER FUNCTION: as measure_shards, for a benchmark that writes each
# frame's counts out under "level N": the mean and maximum of each level's frames, one line a
# level, then the level whose frames cost most.
measure_levels() {
  local label="$1" filter="$2" function="$3"
  MATCH3_BENCH_FRAMES="$level_frames" run_shards levels "$filter" "$function"
  find "$out" -name 'levels*.out.*' -print0 | xargs -0 awk '
    /^desc: Trigger: Client Request: level / { level = $NF }
    /^(summary|totals):/ { if (level != "") { n[level]++; s[level] += $2; if ($2 > m[level]) m[level] = $2 } level = ""; nextfile }
    END { for (l in n) printf "%d %d %d %d\n", l, n[l], s[l] / n[l], m[l] }' | sort -n >"$out/levels.txt"
  [ -s "$out/levels.txt" ] || { echo "no instruction count in the callgrind output of $label" >&2; exit 1; }
  while read -r level n mean max; do
    printf '%-24s mean %11d  max %11d instructions (%d calls)\n' "$label, level $level" "$mean" "$max" "$n"
  done <"$out/levels.txt"
  sort -k4,4n "$out/levels.txt" | tail -1 | while read -r level n mean max; do
    printf '%-24s max %11d instructions, level %d (of %d levels)\n' "$label, largest" "$max" "$level" \
      "$(wc -l <"$out/levels.txt")"
  done
}

# measure_start: the instructions of the game's start up to and with its first frame (the whole
# process of "match3 --headless --frames 1", its exit included), then the largest and the mean
# frame of a start played through (first scene, title, lobby, level 1's start popup and Play, to
# the board waiting for its first swap; the first frame is among them).
measure_start() {
  rm -f "$out"/first.out*
  valgrind --tool=callgrind --callgrind-out-file="$out/first.out" --dump-instr=no --dump-line=no \
    "$game" --headless --frames 1 --data-dir "$out/first-data" >"$out/first.log" 2>&1 ||
    { cat "$out/first.log" >&2; exit 1; }
  local total
  total="$(awk '/^(summary|totals):/ { print $2; exit }' "$out/first.out")"
  printf '%-24s %11d instructions (the whole process: start, one frame, exit)\n' "start to the first frame" "$total"
  measure "frames of a real start" '^BM_StartToLevelFrames' MeasuredFrame
  # The parts are numbered in frame order: the first is the first frame.
  local first n mean max
  first="$(awk '/^(summary|totals):/ { print $2; exit }' "$out/run.out.1")"
  read -r n mean max <<<"$(find "$out" -name 'run.out.*' ! -name 'run.out.1' -print0 | part_stats "a real start")"
  printf '%-24s %11d instructions; the largest after it %d (mean %d, %d frames)\n' "real start, first frame" \
    "$first" "$max" "$mean" "$n"
}

# measure_memory: the peak resident memory of a start and a played level 1, headless (and with
# --window in a window), each in a process of its own.
measure_memory() {
  local arg="$1" label="$2" peak
  peak="$("$bench" --benchmark_filter="^BM_PlayedLevelMemory/$arg/" 2>&1 | awk '/^BM_PlayedLevelMemory/ {
    for (i = 1; i <= NF; i++) if ($i ~ /^peak_MB=/) { sub("peak_MB=", "", $i); print $i } }')"
  [ -n "$peak" ] || { echo "no memory figure for $label" >&2; exit 1; }
  printf '%-24s %s MB peak resident (start, then level 1 played to its end)\n' "$label" "$peak"
}

measure "idle frame, level 1" '^BM_IdleBoardFrame/1/' MeasuredFrame
measure "idle frame, level 3" '^BM_IdleBoardFrame/3/' MeasuredFrame
measure "idle frame, level 18" '^BM_IdleBoardFrame/18/' MeasuredFrame
measure "level start, level 3" '^BM_LevelStartFrame/3/' MeasuredFrame
measure "busy frame, level 18" '^BM_CascadeFrame(/|$)' MeasuredFrame
measure_shards "autoplay, every level" '^BM_AutoplayFrames/0/' MeasuredFrame
measure "board build 5x5" '^BM_BoardBuild/5/' MeasuredBuild 25
measure "board build 9x9" '^BM_BoardBuild/9/' MeasuredBuild 81
measure "board build, level 20" '^BM_ShippedBoardBuild/20/' MeasuredBuild
measure "hint frame 9x9" '^BM_HintFrame(/|$)' MeasuredHint
measure "render, still board" '^BM_PlaySceneRender/0/' MeasuredRender
measure "render, busy board" '^BM_PlaySceneRender/1/' MeasuredRender
measure "editor rebuild, level 21" '^BM_EditorRebuild/21' MeasuredEditorRebuild
measure "editor cell edit" '^BM_EditorCellEdit' MeasuredEditorEdit
measure "editor idle frame" '^BM_EditorIdleFrame' MeasuredEditorFrame
measure "idle frame, lobby" '^BM_IdleLobbyFrame' MeasuredFrame
measure_levels "idle frame" '^BM_IdleFrameEveryLevel' MeasuredFrame
measure_start
measure_memory 0 "memory, headless"

# measure_window LABEL FILTER: runs the window benchmarks matching FILTER under callgrind, counting
# every thread (the benchmark zeroes the counts before its measured frames and writes them out after
# each one, so that a frame's count holds what every thread did since the frame before: drawing,
# presenting, the sound mixed), and prints the mean and maximum per frame. SDL draws in software
# (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION), so that no drawing escapes to another process.
# Two seconds of frames at the board's rate: the still board's hint comes after seven seconds.
window_frames="${MATCH3_WINDOW_FRAMES:-60}"
window_mean=0
window_median=0
measure_window() {
  local label="$1" filter="$2"
  rm -f "$out"/win.out*
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 MATCH3_BENCH_FRAMES="$window_frames" \
    valgrind --tool=callgrind --callgrind-out-file="$out/win.out" --dump-instr=no --dump-line=no \
    "$bench" --benchmark_filter="$filter" >"$out/win.log" 2>&1 ||
    { cat "$out/win.log" >&2; exit 1; }
  if ! grep -q "^BM_" "$out/win.log" || grep -q "error_occurred\|ERROR OCCURRED" "$out/win.log"; then
    cat "$out/win.log" >&2
    exit 1
  fi
  # The numbered parts are the measured frames, but for the first: what the other threads did
  # before them (the clip thread making the start's sounds, counted apart, as zeroing the counts
  # clears the calling thread's only); the unnumbered file is the run's end. The median shows the
  # common frame, which animations that come at their own time do not move.
  local clips
  clips="$(grep -l '^desc: Trigger: Client Request: clips' "$out"/win.out.* || true)"
  if [ -n "$clips" ]; then
    awk '/^(summary|totals):/ { printf "%-24s %11d instructions (the other threads before the measured frames: the start'"'"'s clips made; not in the figures below)\n", "'"$label"', clips", $2; exit }' "$clips"
    rm -f "$clips"
  fi
  local n mean max median
  read -r n mean max <<<"$(find "$out" -name 'win.out.*' -print0 | part_stats "$label")"
  [ -n "$n" ] || exit 1
  median="$(find "$out" -name 'win.out.*' -print0 | xargs -0 awk '/^(summary|totals):/ { print $2; nextfile }' |
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
  window_mean="$mean"
  window_median="$median"
  printf '%-24s mean %11d  max %11d  median %9d instructions (%d frames, every thread)\n' "$label" "$mean" "$max" \
    "$median" "$n"
}

if [ "$window" = 1 ]; then
  if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install -y xvfb" >&2; exit 1; }
    for n in $(seq 90 120); do
      if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        Xvfb ":$n" -screen 0 1024x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY=":$n"
        break
      fi
    done
    sleep 1
  fi
  # Frames in a window at the game's own rate: a still board (level 3, before its hint), the idle
  # lobby, the frames of level 3's autoplay (swaps, falls and cascades), and the still board with
  # the pointer resting over it (and what the resting pointer adds).
  measure_window "window, still board" '^BM_WindowGameFrame/scene:0/'
  still_mean="$window_mean"
  still_median="$window_median"
  measure_window "window, idle lobby" '^BM_WindowGameFrame/scene:1/'
  measure_window "window, autoplay" '^BM_WindowGameFrame/scene:2/'
  measure_window "window, pointer on board" '^BM_WindowGameFrame/scene:3/'
  printf '%-24s %+d instructions a frame (median; %+d in the mean)\n' "window, pointer adds" \
    "$((window_median - still_median))" "$((window_mean - still_mean))"
  # The game as it ships, at the rate it asks for (30 frames a second on a waiting board).
  wframes=300
  start="$(date +%s.%N)"
  "$game" --level 1 --frames "$wframes" --data-dir "$out/data" >"$out/game.log" 2>&1 ||
    { cat "$out/game.log" >&2; exit 1; }
  end="$(date +%s.%N)"
  awk -v f="$wframes" -v s="$start" -v e="$end" \
    'BEGIN { printf "%-24s %.1f frames per second (%d frames, at the game'"'"'s own rate)\n", "window, level 1", f / (e - s), f }'
  # How fast a window can go: the frame benchmark in a window with no rate limit.
  "$bench" --benchmark_filter='^BM_WindowFrame' 2>&1 | grep '^BM_WindowFrame' || true
  measure_memory 1 "memory, window"
  # Every frame of a real start in a window (first scene to level 1's first swap, drawn and
  # presented in software): the main thread's work in each, what a player waits for; the clip
  # thread's work is not in them.
  (
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
    measure "window, real start" '^BM_WindowStartToLevelFrames' MeasuredFrame
    first="$(awk '/^(summary|totals):/ { print $2; exit }' "$out/run.out.1")"
    read -r n mean max <<<"$(find "$out" -name 'run.out.*' ! -name 'run.out.1' -print0 | part_stats "a real start in a window")"
    printf '%-24s %11d instructions; the largest after it %d (mean %d, %d frames, main thread)\n' \
      "window start, 1st frame" "$first" "$max" "$mean" "$n"
  )
fi
