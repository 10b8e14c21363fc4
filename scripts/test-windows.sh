#!/usr/bin/env bash
# Cross-builds the core (files/, sheet/, app/), the Windows program (win32/), its installer and
# all their tests for 64-bit Windows with MinGW-w64 and runs the tests under Wine. The window
# tests need a display: without one, a virtual display (Xvfb) is started for the run and stopped
# at the end. Installs what is missing on Debian 12: the cross compiler, Wine, GoogleTest's
# sources (built with the cross compiler as part of the build), NSIS, zip and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-windows

./scripts/install-packages.sh cmake ninja-build mingw-w64 wine wine64 googletest nsis zip xvfb

if [ ! -f "$build_dir/build.ninja" ]; then cmake --preset windows; fi
cmake --build --preset windows

# Wine quiet, without questions, in a folder of the build's own (the same settings the tests'
# emulator line in cmake/mingw-w64-x86_64.cmake uses).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$PWD/$build_dir/wine"

xvfb_pid=""
stop_display() {
  # Wine first, while its display is still there; then the display this script started.
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and writes it to the file.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap stop_display EXIT
  for _ in $(seq 100); do
    if [ -s "$display_file" ]; then break; fi
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then echo "Xvfb did not start" >&2; exit 1; fi
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
  echo "Virtual display $DISPLAY"
fi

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
