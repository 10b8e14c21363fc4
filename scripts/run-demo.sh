#!/usr/bin/env bash
# Starts the program in a demo game folder under the build folder. The program writes its files
# into the game's data folders under the folder it runs in, so the demo folder has those three.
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
or run it on a desktop from the demo game folder:
  cd $game_dir && $program
MSG
  exit 0
fi

echo "Game folder: $game_dir"
echo "Created characters go to its data/actor, data/text/bios/english and data/text/profile/english."
cd "$game_dir"
exec "$program"
