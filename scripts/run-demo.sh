#!/usr/bin/env bash
# Starts the program in a demo game folder under the build folder.
set -euo pipefail
build_dir=${1:-build}
echo "Built $build_dir/corvantis-character-creator; the windows are not built yet."
"$build_dir/corvantis-character-creator"
