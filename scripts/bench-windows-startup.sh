#!/usr/bin/env bash
# The Windows program's start-up under Wine against its floor, a plain Windows API window with
# the sheet's controls (bench/win32): time to first paint and peak memory, in alternating rounds.
# Both are built as the program ships: the release build, optimised for size and stripped.
#   scripts/bench-windows-startup.sh [rounds]   (default 25; builds in build-windows-package first)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-windows-package
rounds=${1:-25}

./scripts/install-packages.sh cmake ninja-build mingw-w64 wine wine64 googletest nsis zip xvfb
if [ ! -f "$build_dir/build.ninja" ]; then cmake --preset windows-package; fi
cmake --build --preset windows-package --target corvantis-character-creator startup_anchor startup_probe

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$PWD/$build_dir/wine"
source scripts/virtual-display.sh
start_virtual_display
prepare_wine
# Both start in a game folder, as a player's program does once it knows the game: without one the
# program would open "Where is the game?" and search the disks, which the anchor does not.
game="$build_dir/bench-game"
mkdir -p "$game"/data/{actor,mission} "$game"/data/text/{bios,profile}/english "$game/programs"
cp "$build_dir/win32/corvantis-character-creator.exe" "$game/programs/program.exe"
cp "$build_dir/bench/win32/startup_anchor.exe" "$game/programs/anchor.exe"
cd "$game"
wine ../bench/win32/startup_probe.exe "$rounds" programs\\program.exe programs\\anchor.exe
