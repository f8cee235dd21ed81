#!/usr/bin/env bash
# scripts/run and scripts/test: one build folder with one set of settings,
# so that going from one to the other never rebuilds everything, and a test
# run in which no test ran fails. cmake is replaced by a recorder, so
# nothing is built; ctest is the real one.
set -euo pipefail
repo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build"
cat > "$work/bin/cmake" <<STUB
#!/bin/sh
echo "\$*" >> "$work/calls"
STUB
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH" BUILD_DIR="$work/build"

fail() { echo "FAIL: $*"; exit 1; }
configure_line() { grep -e '-S \. -B' "$work/calls" | head -1; }

# The build folder holds no tests: scripts/test must say so and fail.
if "$repo/scripts/test" > "$work/test.out" 2>&1; then
  cat "$work/test.out"
  fail "scripts/test passed although no test ran"
fi
grep -q "No tests were found" "$work/test.out" || { cat "$work/test.out"; fail "ctest did not run"; }
from_test="$(configure_line)"
case "$from_test" in *-DMISESAKI_TESTS=ON*) ;; *) fail "scripts/test leaves the tests to the cache: $from_test" ;; esac

: > "$work/calls"
# The game is not there to start; only the build steps matter.
"$repo/scripts/run" > /dev/null 2>&1 || true
from_run="$(configure_line)"
[ "$from_run" = "$from_test" ] || fail "scripts/run configures '$from_run', scripts/test '$from_test'"
grep -q -e '--target misesaki' "$work/calls" || fail "scripts/run builds more than the game"
echo "ok"
