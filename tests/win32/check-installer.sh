#!/usr/bin/env bash
# Installs the program silently with its installer under Wine into a folder of the test's own,
# checks the files, the Start-menu entry and the entry in the system's list of programs (with its
# size), then uninstalls it silently and checks that all of them are gone and that the player's
# settings and kept copies stayed.
#   check-installer.sh <setup.exe>   (WINEPREFIX and CC_WINE set by CTest)
set -euo pipefail
setup=$1
wine=${CC_WINE:-wine}
# Wine quotes an argument with blanks, and NSIS reads /D= and _?= only unquoted: a folder without.
folder_name="CorvantisInstallerTest"
windows_folder="C:\\$folder_name"
folder="$WINEPREFIX/drive_c/$folder_name"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\corvantis-character-creator'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Corvantis Character Creator.lnk"
players_data="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/corvantis-character-creator"
marker="$players_data/check-installer-marker"

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$folder"

# /D= comes last.
"$wine" "$setup" /S "/D=$windows_folder" || fail "the installer exited with $?"
for f in corvantis-character-creator.exe Uninstall.exe LICENSE.txt README.txt; do
  [ -f "$folder/$f" ] || fail "$f not installed"
done
cmp -s "$folder/corvantis-character-creator.exe" "$(dirname "$setup")/win32/corvantis-character-creator.exe" ||
  fail "the installed program is not the one built"
[ -f "$shortcut" ] || fail "no Start-menu entry"
"$wine" reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not in the list of programs"
"$wine" reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q "REG_SZ" ||
  fail "no version in the list of programs"
size=$("$wine" reg query "$key" /v EstimatedSize 2>/dev/null | tr -d '\r' |
  sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p')
if [ -z "$size" ] || [ $((16#$size)) -eq 0 ]; then fail "no size in the list of programs"; fi

# What the player keeps: the program's settings and kept copies, which a silent uninstall leaves.
made_players_data=no
[ -d "$players_data" ] || { mkdir -p "$players_data"; made_players_data=yes; }
echo kept > "$marker"

# _?= runs the uninstaller in place rather than from a copy, so it is done when it returns.
"$wine" "$folder/Uninstall.exe" /S "_?=$windows_folder" || fail "the uninstaller exited with $?"
for f in corvantis-character-creator.exe LICENSE.txt README.txt; do
  [ ! -e "$folder/$f" ] || fail "$f left after uninstalling"
done
[ ! -e "$shortcut" ] || fail "Start-menu entry left after uninstalling"
if "$wine" reg query "$key" >/dev/null 2>&1; then fail "still in the list of programs"; fi
[ -f "$marker" ] || fail "the player's settings and kept copies were removed"
rm -f "$marker"
if [ "$made_players_data" = yes ]; then rmdir "$players_data"; fi
rm -rf "$folder"
echo "installed, listed, uninstalled"
