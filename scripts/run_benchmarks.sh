#!/usr/bin/env bash
# Runs every benchmark of a build once in its shortest form (one iteration where the benchmark
# does not fix its own count, and one run where it does: TARVO_BENCH_ONCE), as a test of the code
# they drive: no timing is judged. Fails on a benchmark that exits other than 0 or prints a
# sanitizer's report. The benchmarks are built with
# -DTARVO_BENCH=ON (TARVO_BENCH=ON bash scripts/package.sh builds them in build/release, without
# sanitizers; scripts/test.sh in build/test, where CTest runs each once under the sanitizers).
# Given a folder, the benchmarks in it; given benchmark files, those.
set -uo pipefail
dir=${1:-build/release/bench}
shopt -s nullglob
if [ -f "$dir" ]; then
  benches=()
  for bench in "$@"; do benches+=("$(realpath "$bench")"); done
  cd "$(dirname "$0")/.."
else
  cd "$(dirname "$0")/.."
  benches=("$dir"/*_bench)
fi
[ ${#benches[@]} -gt 0 ] || { echo "$0: no benchmark in $dir" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
failed=()
for bench in "${benches[@]}"; do
  name=$(basename "$bench")
  log=$(mktemp)
  start=$SECONDS
  TARVO_BENCH_ONCE=1 "$bench" --benchmark_min_time=0.000001 --benchmark_repetitions=1 >"$log" 2>&1
  rc=$?
  if [ "$rc" -ne 0 ] || grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$log"; then
    echo "FAILED $name (exit $rc, $((SECONDS - start)) s):"
    tail -n 40 "$log"
    failed+=("$name")
  else
    echo "ok     $name ($((SECONDS - start)) s)"
  fi
  rm -f "$log"
done
echo "benchmarks: $((${#benches[@]} - ${#failed[@]})) of ${#benches[@]} ran clean${failed:+ (failed: ${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
