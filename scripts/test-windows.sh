#!/usr/bin/env bash
# Cross-builds files/, sheet/, app/ and their tests for 64-bit Windows with MinGW-w64 and runs the tests
# under Wine (the window code needs Qt, which these machines cannot build for Windows). Installs
# what is missing on Debian 12: the cross compiler, Wine, and GoogleTest's sources, which are
# built with the cross compiler as part of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-windows

./scripts/install-packages.sh cmake ninja-build mingw-w64 wine wine64 googletest

if [ ! -f "$build_dir/build.ninja" ]; then cmake --preset windows; fi
cmake --build --preset windows

# Wine quiet, without questions, in a folder of the build's own (the same settings the tests'
# emulator line in cmake/mingw-w64-x86_64.cmake uses).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$PWD/$build_dir/wine"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing Wine in $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
fi
# One Wine server and one start of Wine's own services for all the tests rather than one each
# (a cold start takes seconds); the server ends itself ten seconds after the last test.
wineserver -w
wineserver -p10
wine cmd /c exit >/dev/null 2>&1 || true
ctest --preset windows
