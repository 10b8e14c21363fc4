#!/usr/bin/env bash
# Installs what the sanitizer build and the fuzzers need on Debian 12, on top of install-deps.sh:
# Clang 14, its sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable stack traces.
# Packages already present are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

packages=(clang clang-14 libclang-rt-14-dev llvm-14)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
