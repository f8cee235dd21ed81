#!/usr/bin/env bash
# The picture generator's time as the build runs it, on two cores:
#   scratch  every picture drawn into an empty folder
#   cached   a second run over the same folder, nothing to draw
# Prints the median of RUNS runs (default 3) in milliseconds for each, and
# the CPU seconds of the last scratch run.
#
#   bench/assets_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
RUNS="${RUNS:-3}"
ARTGEN="$BUILD_DIR/tools/artgen/artgen"
[ -x "$ARTGEN" ] || { echo "assets_bench: build first ($ARTGEN is missing)" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run() {
    local start end
    start=$(now_ns)
    taskset -c 0,1 "$ARTGEN" --jobs 2 --data data --out "$WORK/assets" >"$WORK/log" 2>&1 ||
        { cat "$WORK/log" >&2; exit 1; }
    end=$(now_ns)
    echo $(((end - start) / 1000000))
}

scratch=() cached=()
for _ in $(seq "$RUNS"); do
    rm -rf "$WORK/assets"
    scratch+=("$(run)")
    cached+=("$(run)")
done
echo "scratch_ms $(printf '%s\n' "${scratch[@]}" | median)"
echo "cached_ms  $(printf '%s\n' "${cached[@]}" | median)"
rm -rf "$WORK/assets"
/usr/bin/time -f "scratch_cpu_s %U user %S sys" taskset -c 0,1 "$ARTGEN" --jobs 2 --data data \
    --out "$WORK/assets" 2>&1 >/dev/null | tail -1
