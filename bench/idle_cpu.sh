#!/usr/bin/env bash
# Idle CPU: the window game left alone on its shop front, and an empty SDL
# loop (bench/idle/empty_loop.cpp) of the same size and renderer, side by
# side under one Xvfb for the same time. Prints the CPU seconds of each
# between the warm-up and the end, and their ratio.
# Target: the game at most 1.2 x the empty loop.
#
#   bench/idle_cpu.sh [BUILD_DIR]    (MEASURE=30 WARMUP=5 SCALE=1: seconds, seconds, window scale)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
SECONDS_MEASURED="${MEASURE:-30}"
WARMUP="${WARMUP:-5}"
SCALE="${SCALE:-1}"
GAME="$BUILD_DIR/app/misesaki"
EMPTY="$BUILD_DIR/bench/idle_empty_loop"
for f in "$GAME" "$EMPTY"; do
    [ -x "$f" ] || { echo "idle_cpu: build first ($f is missing)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "idle_cpu: needs Xvfb" >&2; exit 2; }

WORK="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

display=":$((200 + RANDOM % 100))"
Xvfb "$display" -screen 0 1600x1400x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

width=$(awk -v s="$SCALE" 'BEGIN { printf "%d", 640 * s + 0.5 }')
height=$(awk -v s="$SCALE" 'BEGIN { printf "%d", 1136 * s + 0.5 }')

"$GAME" --save "$WORK/save.db" --scale "$SCALE" >"$WORK/game.log" 2>&1 &
game=$!
pids+=($game)
"$EMPTY" "$width" "$height" >"$WORK/empty.log" 2>&1 &
empty=$!
pids+=($empty)

# utime + stime of a process, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

sleep "$WARMUP"
for p in $game $empty; do
    kill -0 "$p" 2>/dev/null || { echo "idle_cpu: a program ended early:" >&2; cat "$WORK"/*.log >&2; exit 1; }
done
g0=$(ticks $game) e0=$(ticks $empty)
sleep "$SECONDS_MEASURED"
g1=$(ticks $game) e1=$(ticks $empty)
hz=$(getconf CLK_TCK)

awk -v g=$((g1 - g0)) -v e=$((e1 - e0)) -v hz="$hz" -v t="$SECONDS_MEASURED" \
    -v w="$width" -v h="$height" 'BEGIN {
    printf "window %dx%d, %d s measured after the warm-up\n", w, h, t
    printf "game:       %.2f CPU s (%.1f CPU s a minute)\n", g / hz, g / hz * 60 / t
    printf "empty loop: %.2f CPU s (%.1f CPU s a minute)\n", e / hz, e / hz * 60 / t
    if (e > 0) printf "ratio: %.2f x\n", g / e; else print "ratio: the empty loop used no measurable CPU"
}'
