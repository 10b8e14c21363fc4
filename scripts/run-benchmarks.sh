#!/usr/bin/env bash
# Runs every benchmark of the build folder.
set -euo pipefail
build_dir=${1:-build}
for b in "$build_dir"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
