#!/usr/bin/env bash
# Cross-builds the core (files/, sheet/, search/, app/), the Windows program (win32/), its
# installer and all their tests for 64-bit Windows with MinGW-w64 and runs the tests under Wine.
# The window tests need a display: without one, a virtual display (Xvfb) is started for the run
# and stopped at the end. Installs what is missing on Debian 12: the cross compiler, Wine,
# GoogleTest's sources (built with the cross compiler as part of the build), NSIS, zip and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-windows

./scripts/install-packages.sh cmake ninja-build mingw-w64 wine wine64 googletest nsis zip xvfb

if [ ! -f "$build_dir/build.ninja" ]; then cmake --preset windows; fi
cmake --build --preset windows

# Wine quiet, without questions, in a folder of the build's own (the same settings the tests'
# emulator line in cmake/mingw-w64-x86_64.cmake uses).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$PWD/$build_dir/wine"

source scripts/virtual-display.sh
start_virtual_display
prepare_wine
ctest --preset windows
