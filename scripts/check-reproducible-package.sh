#!/usr/bin/env bash
# Makes the Debian package twice, each time from a fresh clone of the last commit in a folder of its
# own (other checkout times, other paths), and compares the two .debs byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for copy in first second; do
  git clone --quiet --no-local . "$work/$copy"
  if ! make -C "$work/$copy" package >"$work/$copy.log" 2>&1; then
    cat "$work/$copy.log"
    echo "FAIL: make package in the $copy clone" >&2
    exit 1
  fi
done
debs=("$work"/first/build-package/*.deb)
deb=$(basename "${debs[0]}")
if ! cmp "$work/first/build-package/$deb" "$work/second/build-package/$deb"; then
  echo "FAIL: two builds of one commit gave different packages" >&2
  exit 1
fi
echo "reproducible: $deb built twice, identical"
