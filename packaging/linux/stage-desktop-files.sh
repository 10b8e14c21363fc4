#!/usr/bin/env bash
# Puts what install-desktop-entry adds to a player's menu into the Linux download's folder: the
# script itself at the top, and under share/ the desktop entry, the icons and the actor file's type
# laid out as in /usr/share.
#   packaging/linux/stage-desktop-files.sh <source folder> <download's folder>
set -euo pipefail
source=$1
folder=$2
id=io.github.corvantis.CharacterCreator

install -m 755 "$source/packaging/linux/install-desktop-entry" "$folder/"
install -D -m 644 "$source/resources/$id.desktop" "$folder/share/applications/$id.desktop"
install -D -m 644 "$source/resources/$id.mime.xml" "$folder/share/mime/packages/$id.xml"
for icon in "$source"/resources/icon/hicolor/*.png; do
  size=$(basename "$icon" .png)
  install -D -m 644 "$icon" "$folder/share/icons/hicolor/$size/apps/$id.png"
done
