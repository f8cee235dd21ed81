#!/usr/bin/env bash
# Start-up time: from process start to the first drawn frame of a scene,
# measured around the whole process, in two ways:
#   headless  a script that launches the scene and draws a screenshot offscreen
#   window    the window under Xvfb, closing itself after its first frame
#             (MISESAKI_FIRST_FRAME_EXIT=1), with SDL's silent sound driver and
#             with none chosen (a machine without a sound device)
# Target: the window's first frame within 150 ms, either way.
# Prints the median of RUNS runs (default 11) in milliseconds for each; for
# the window also the processor time spent by the first frame (on a loaded
# machine the wall time waits for a processor) and the time to the end.
#
#   bench/startup_bench.sh [BUILD_DIR] [SCENE]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
SCENE="${2:-main}"
RUNS="${RUNS:-11}"
GAME="$BUILD_DIR/app/misesaki"
[ -x "$GAME" ] || { echo "startup_bench: build first ($GAME is missing)" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
printf 'launch %s\nscreenshot %s/first.png\n' "$SCENE" "$WORK" >"$WORK/first_frame.txt"

now_ns() { date +%s%N; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_headless() {
    rm -f "$WORK/save.db"*
    local start end
    start=$(now_ns)
    "$GAME" --headless --save "$WORK/save.db" --script "$WORK/first_frame.txt" >/dev/null 2>&1
    end=$(now_ns)
    [ -s "$WORK/first.png" ] || { echo "startup_bench: no screenshot was drawn" >&2; exit 1; }
    echo $(((end - start) / 1000000))
}

run_window() {
    SDL_AUDIODRIVER=dummy run_window_as_is
}

run_window_no_sound_device() {
    (unset SDL_AUDIODRIVER; run_window_as_is)
}

# Prints "first-frame-ms cpu-ms exit-ms": from the start to the first frame
# shown (the game says when), the processor time spent by then, and from
# the start to the process's end (the save and the goodbye included).
run_window_as_is() {
    rm -f "$WORK/save.db"*
    local start end said
    start=$(now_ns)
    said=$(MISESAKI_FIRST_FRAME_EXIT=1 "$GAME" --save "$WORK/save.db" 2>/dev/null |
        sed -n 's/^first frame: \([0-9]*\) ns, cpu \([0-9]*\) ms$/\1 \2/p')
    end=$(now_ns)
    [ -n "$said" ] || { echo "startup_bench: the window showed no first frame" >&2; exit 1; }
    set -- $said
    echo "$((($1 - start) / 1000000)) $2 $(((end - start) / 1000000))"
}

measure() {
    local mode=$1
    for _ in $(seq "$RUNS"); do "run_$mode"; done >"$WORK/runs"
    if [ "$mode" = headless ]; then
        median <"$WORK/runs"
    else
        echo "$(cut -d' ' -f1 "$WORK/runs" | median) ms to the first frame," \
            "$(cut -d' ' -f2 "$WORK/runs" | median) ms of processor time by then," \
            "$(cut -d' ' -f3 "$WORK/runs" | median) ms to the process's end (medians)"
    fi
}

echo "scene: $SCENE, $RUNS runs each"
echo "headless offscreen: $(measure headless) ms (median)"
if [ -n "${DISPLAY:-}" ]; then
    echo "window: $(measure window)"
    echo "window, no sound device: $(measure window_no_sound_device)"
elif command -v Xvfb >/dev/null; then
    # One X server for all runs, so its own start is not counted.
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$WORK"' EXIT
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
    echo "window (Xvfb): $(DISPLAY=$display measure window)"
    echo "window (Xvfb), no sound device: $(DISPLAY=$display measure window_no_sound_device)"
else
    echo "window: skipped (no display and no Xvfb)"
fi
