#!/usr/bin/env bash
# Fuzzes each target of the sanitize build for a while: scripts/run-fuzzers.sh <build dir> [seconds]
# Each starts from its committed seed corpus (fuzz/corpus/<target>, only read) and keeps the
# inputs it finds worth keeping in <build dir>/fuzz-corpus/<target>. A failing input is saved as
# <build dir>/fuzz-findings/<target>-crash-... and the script stops with an error; add such an
# input to the seed corpus once the fault is fixed, so CI replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-sanitize}
seconds=${2:-60}

list="$build_dir/fuzz/fuzzers.txt"
if [ ! -f "$list" ]; then
  echo "No fuzzers in $build_dir: build it with the sanitize preset first." >&2
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build_dir/fuzz-findings"
status=0
while read -r target; do
  [ -n "$target" ] || continue
  work="$build_dir/fuzz-corpus/$target"
  mkdir -p "$work"
  echo "== $target: fuzzing for $seconds s"
  if ! "$build_dir/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build_dir/fuzz-findings/$target-" \
      "$work" "fuzz/corpus/$target" 2>"$build_dir/fuzz-findings/$target.log"; then
    tail -n 60 "$build_dir/fuzz-findings/$target.log" >&2
    echo "== $target: FAILED (log: $build_dir/fuzz-findings/$target.log)" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build_dir/fuzz-findings/$target.log" || true
  fi
done <"$list"
exit $status
