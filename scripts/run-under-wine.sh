#!/usr/bin/env bash
# CTest's way into Wine for the Windows build (the emulator line in cmake/mingw-w64-x86_64.cmake):
# runs one test program, passing its output and exit status on.
#   scripts/run-under-wine.sh <wine> <program.exe> [arguments...]
# Now and then Wine itself fails to start a program on a freshly prepared Wine folder: it ends
# with status 1 before the program has printed a line. A test program always prints something
# (its list, or GoogleTest's first line) before it can fail, so a start that ends in failure with
# nothing printed is Wine's, and the program is started again, up to three times; what Wine said
# stays in the log.
set -uo pipefail
wine=$1
shift
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2 3; do
  "$wine" "$@" | tee "$output"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || [ -s "$output" ]; then break; fi
  echo "run-under-wine: $1 ended with status $status before printing anything (start $attempt of 3)" >&2
done
exit "$status"
