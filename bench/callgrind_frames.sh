#!/usr/bin/env bash
# Instruction counts of the frame benchmarks under callgrind, which the load
# of a shared machine does not change: instructions per frame of the logic
# (Runtime::Step) and of the drawing (RendererOffscreen::DrawScenes), for the
# busiest frame, the idle frame and each number of coins. TimedFrame is one
# timed frame of the busiest and the idle benchmark (logic and drawing),
# without the frames that warm up.
#
#   bench/callgrind_frames.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
BENCH="$BUILD_DIR/bench/shopfront_frame_bench"
[ -x "$BENCH" ] || { echo "callgrind_frames: build first ($BENCH is missing)" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "callgrind_frames: needs valgrind" >&2; exit 2; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

for filter in 'BM_BusiestFrame/' 'BM_IdleFrame' 'BM_Coins/125$' 'BM_Coins/250$' 'BM_Coins/500$' \
    'BM_Coins/1000$' 'BM_Coins/2000$'; do
    valgrind --tool=callgrind --callgrind-out-file="$WORK/out" "$BENCH" \
        --benchmark_filter="$filter" --benchmark_min_time=0.1 --benchmark_repetitions=1 \
        >/dev/null 2>&1
    echo "== $filter"
    python3 bench/callgrind_per_call.py "$WORK/out" 'TimedFrame(' 'engine::Runtime::Step(' \
        'engine::RendererOffscreen::DrawScenes('
done
