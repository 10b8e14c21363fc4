#!/usr/bin/env bash
# Installs what the sanitizer build and the fuzzers need on Debian 12, on top of install-deps.sh:
# Clang 14, its sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable stack traces.
# Packages already present are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

./scripts/install-packages.sh clang clang-14 libclang-rt-14-dev llvm-14
