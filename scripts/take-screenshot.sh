#!/usr/bin/env bash
# Developer tool, not part of the build: takes docs/screenshot.png, the character sheet filled in,
# from the real program on a virtual display. Needs xvfb-run, xdotool and ImageMagick's import
# (apt-get install xdotool imagemagick); install-deps.sh does not install the last two.
#   scripts/take-screenshot.sh [build_dir] [output.png]
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "${1:-build}" && pwd)
out=$(realpath -m "${2:-docs/screenshot.png}")

# Runs itself again on a display of its own, free of any window manager or desktop.
if [ -z "${CC_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 800x640x24" env CC_SCREENSHOT_DISPLAY=1 "$0" "$build_dir" "$out"
fi

game_dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$game_dir"' EXIT
mkdir -p "$game_dir/data/actor" "$game_dir/data/text/bios/english" \
  "$game_dir/data/text/profile/english"
cd "$game_dir"
"$build_dir/corvantis-character-creator" 2>/dev/null &
pid=$!

window=$(xdotool search --sync --onlyvisible --name '^Corvantis Character Creator$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5  # let the first paint finish before typing

type() { xdotool type --delay 15 --window "$window" "$1"; }
key() { xdotool key --delay 30 --window "$window" "$@"; }
select_field() { key ctrl+a; }
# shellcheck source=scripts/fill-demo-sheet.sh
source "$scripts/fill-demo-sheet.sh"
fill_demo_sheet
xdotool mousemove --window "$window" 626 490  # out of the way, off the status line and its tip
sleep 0.5
import -window "$window" "$out"
echo "Saved $out"
