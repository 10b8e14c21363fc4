#!/usr/bin/env bash
# Developer tool, not part of the build: takes docs/screenshot-windows.png, the character sheet
# filled in, from the Windows program under Wine on a virtual display, typed as take-screenshot.sh
# types it for the Linux program. Needs the Windows build (make test-windows), Wine, xvfb-run,
# xdotool and ImageMagick's import.
#   scripts/take-screenshot-windows.sh [build_dir] [output.png]
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build-windows}" && pwd)
out=$(realpath -m "${2:-docs/screenshot-windows.png}")

if [ -z "${CC_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x640x24" env CC_SCREENSHOT_DISPLAY=1 "$0" "$build_dir" "$out"
fi

# A Wine folder of its own, so a test run's Wine server is left alone.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$build_dir/wine-screenshot"
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
game_dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$game_dir"' EXIT
mkdir -p "$game_dir/data/actor" "$game_dir/data/text/bios/english" \
  "$game_dir/data/text/profile/english"
cd "$game_dir"
wine "$build_dir/win32/corvantis-character-creator.exe" &
pid=$!

window=$(xdotool search --sync --onlyvisible --name '^Corvantis Character Creator$' | head -1)
xdotool mousemove --window "$window" 40 58 click 1   # into the first name
sleep 0.5  # let the first paint finish before typing

type() { xdotool type --delay 15 "$1"; }
key() { xdotool key --delay 30 "$@"; }
select_field() { :; }
# shellcheck source=scripts/fill-demo-sheet.sh
source "$scripts/fill-demo-sheet.sh"
fill_demo_sheet
xdotool mousemove --window "$window" 620 495  # out of the way
sleep 0.5
import -window "$window" "$out"
echo "Saved $out"
