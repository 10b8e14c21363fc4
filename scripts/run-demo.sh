#!/usr/bin/env bash
# Starts the program on a demo game folder under the build folder, given as its argument. The
# program writes its files into the game's data folders, so the demo folder has those three.
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
program="$build_dir/corvantis-character-creator"
game_dir="$build_dir/demo-game"

mkdir -p "$game_dir/data/actor" "$game_dir/data/text/bios/english" \
  "$game_dir/data/text/profile/english"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat <<MSG
No display found, so the window cannot be shown here.
To run the program on a virtual display (it stays invisible; close it with Ctrl+C):
  xvfb-run -a make run
or run it on a desktop with the demo game folder:
  $program $game_dir
MSG
  exit 0
fi

echo "Game folder: $game_dir"
echo "Created characters go to its data/actor, data/text/bios/english and data/text/profile/english."
exec "$program" "$game_dir"
