#!/usr/bin/env bash
# Developer tool, not part of the build: takes docs/screenshot.png, the character sheet filled in,
# from the real program on a virtual display. Needs xvfb-run, xdotool and ImageMagick's import
# (apt-get install xdotool imagemagick); install-deps.sh does not install the last two.
#   scripts/take-screenshot.sh [build_dir] [output.png]
set -euo pipefail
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

# Typed as a player would, following the sheet's tab order from the first name.
type() { xdotool type --delay 15 --window "$window" "$1"; }
key() { xdotool key --delay 30 --window "$window" "$@"; }
type "Marek"; key Tab
type "Kovac"; key Tab
type "Canadian"; key Tab
key Tab                              # Male stays chosen
key ctrl+a; type "B2417"; key Tab    # second part of the military ID
type "Auburn"; key Tab
type "Green"; key Tab
type "Recon"; key Tab
type "Grew up in the northern provinces. Trained as a field medic before joining the unit's scouts."
key Tab
# Skills, from Aggression down: Right raises a bar by one, Left lowers it.
for moves in "Right Right Right Right Right" "Right Right Right Right Right Right Right Right Right Right" \
  "Left Left Left" "Right Right Right Right Right Right Right Right" "Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right" \
  "Left Left Left Left Left" "" "Right Right Right Right Right Right Right Right Right Right Right Right" "" "Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right"; do
  # shellcheck disable=SC2086
  [ -n "$moves" ] && key $moves
  key Tab
done
type "5.7"; key Tab
type "141"; key Tab
type "Mar"; key Tab
type "14"; key Tab
type "71"
# Three clicks on the portrait control's right arrow: the fourth portrait.
for _ in 1 2 3; do xdotool mousemove --window "$window" 298 215 click 1; done
xdotool mousemove --window "$window" 620 510  # out of the way
sleep 0.5
import -window "$window" "$out"
echo "Saved $out"
