#!/usr/bin/env bash
# Builds the Windows program in release form with MinGW-w64 and makes the two Windows downloads
# in build-windows-package/: corvantis-character-creator-<version>-windows-x64.zip (the program,
# its licence and a README for Windows players) and ...-windows-x64-setup.exe (the installer, made
# with NSIS). Installs what is missing on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-windows-package

./scripts/install-packages.sh cmake ninja-build mingw-w64 nsis zip

cmake --preset windows-package
cmake --build --preset windows-package --target windows-packages
ls -l "$build_dir"/corvantis-character-creator-*-windows-x64*
