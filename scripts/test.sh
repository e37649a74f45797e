#!/usr/bin/env bash
# Installs, builds and runs every test, under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each benchmark once under them too (scripts/run_benchmarks.sh, no timing judged). The screen
# tests run on a private X server (scripts/with_display.sh); TARVO_HEADLESS=1 runs them on the
# offscreen platform instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
. scripts/build_env.sh
jobs=${TARVO_JOBS:-$(nproc)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_TESTS=ON \
  -DTARVO_FULL_DEBUG_INFO=OFF -DTARVO_BENCH=ON \
  -DTARVO_UNITY_TESTS=ON
cmake --build build/test -j "$jobs"
# The roads spend much of their time waiting for the program, so one test more than the cores
# keeps the cores busy (on two cores the tests take a quarter less time).
test_jobs=$((jobs + 1))
if [ "${TARVO_HEADLESS:-0}" = 1 ]; then
  QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$test_jobs" "$@"
else
  # One display per parallel job: each screen test has the keyboard of its display to itself.
  bash scripts/with_display.sh -n "$test_jobs" bash -c \
    'ctest --test-dir build/test --output-on-failure --resource-spec-file "$TARVO_DISPLAY_SPEC" "$@"' \
    ctest -j "$test_jobs" "$@"
fi
