#!/usr/bin/env bash
# Checks the Linux download where no Qt is installed: a bare Debian 12 root (mmdebstrap, minbase)
# holding only the system packages README lists, the download unpacked into a folder with spaces
# in its name inside it, and the program started there (chroot) on a virtual X display, where the
# worked example's operative is typed into the sheet and its three files compared byte for byte
# with what the writers make of it; then the same again on Wayland, under a Weston whose output is
# a window on that virtual display (Weston's headless output takes no key events; this one takes
# the X server's keys and hands them to its Wayland clients as a real seat would).
# Runs itself with sudo when not root (chroot). The packages mmdebstrap fetches are kept in $CC_PORTABLE_CACHE (by default
# ~/.cache/corvantis-check-portable) and reused; so is the root made from them.
#   scripts/check-portable.sh   (after scripts/package-linux.sh)
#   scripts/check-portable.sh --prepare-root   only makes (or finds) the root and ends: CI runs it
#       beside the builds, as it mostly waits on the network.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Root for chroot and for mounting /proc in the root, as install-packages.sh asks for it.
if [ "$(id -u)" -ne 0 ]; then exec sudo "$PWD/scripts/check-portable.sh" "$@"; fi

# What the download takes from the system (README, "On Linux (any distribution)").
system_packages=(
  libc6 libstdc++6 libgcc-s1
  libx11-6 libx11-xcb1 libxcb1 libxcb-icccm4 libxcb-image0 libxcb-keysyms1 libxcb-randr0
  libxcb-render0 libxcb-render-util0 libxcb-shape0 libxcb-shm0 libxcb-sync1 libxcb-util1
  libxcb-xfixes0 libxcb-xkb1 libxkbcommon0 libxkbcommon-x11-0 libsm6 libice6
  libwayland-client0 libwayland-cursor0
  libfontconfig1 libfreetype6 fonts-dejavu-core
  libegl1 libglx0 libopengl0 libdbus-1-3 zlib1g
)
for package in "${system_packages[@]}"; do
  grep -q "\`$package\`" README.md || fail "README does not list $package"
done

prepare_only=false
if [ "${1:-}" = --prepare-root ]; then prepare_only=true; fi

./scripts/install-portable-deps.sh >/dev/null

cache=${CC_PORTABLE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corvantis-check-portable}
mkdir -p "$cache/debs"
key=$(printf '%s\n' "${system_packages[@]}" | sha256sum | cut -c1-16)
root_tar=$cache/root-$key.tar
if [ ! -f "$root_tar" ]; then
  echo "Making a Debian 12 root with: ${system_packages[*]}"
  include=$(IFS=,; echo "${system_packages[*]}")
  # shellcheck disable=SC2016  # the hooks' $1 is the root, given by mmdebstrap
  mmdebstrap --quiet --format=tar --variant=minbase --include="$include" \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
    --setup-hook="find '$cache/debs' -name '*.deb' -exec cp -t \"\$1/var/cache/apt/archives\" {} +" \
    --customize-hook="sync-out /var/cache/apt/archives '$cache/debs'" \
    --skip=download/empty bookworm "$root_tar.new"
  mv "$root_tar.new" "$root_tar"
fi
if $prepare_only; then exit 0; fi

downloads=(build-linux-package/corvantis-character-creator-*-linux-x86_64.tar.xz)
[ -f "${downloads[0]}" ] || fail "no download in build-linux-package/ (make package-linux)"
download=$(realpath "${downloads[0]}")
if [ ! -f build/build.ninja ]; then cmake --preset default >/dev/null; fi
cmake --build --preset default --target write-worked-example >/dev/null

work=$(mktemp -d /tmp/check-portable.XXXXXX)
root=$work/root
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if mountpoint -q "$root/proc"; then umount "$root/proc" || umount -l "$root/proc"; fi
  # Never removed with /proc still mounted inside.
  mountpoint -q "$root/proc" || rm -rf "$work"
}
trap cleanup EXIT
mkdir "$root"
tar -xf "$root_tar" -C "$root"
if find "$root" -name 'libQt6*' -print -quit | grep -q .; then fail "the root has Qt"; fi
mount -t proc proc "$root/proc"

folder="/opt/Corvantis Character Creator"
mkdir -p "$root$folder"
tar -xJf "$download" -C "$root$folder" --strip-components=1
game="/root/Corvantis game"
for sub in data/actor data/text/bios/english data/text/profile/english; do
  mkdir -p "$root$game/$sub"
done
mkdir -p "$work/expected"
build/tests/files/write-worked-example "$work/expected"

# Runs the download's launcher in the root, from its home folder, with a clean environment.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 "$@" \
    "$folder/corvantis-character-creator" "$game"
}

# --- X11: Xvfb on the host; the root reaches it through its abstract socket. ---
started=$SECONDS
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x640x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
in_root DISPLAY="$display" QT_QPA_PLATFORM=xcb >"$work/x11.log" 2>&1 &
program=$!
pids+=("$program")
export DISPLAY=$display
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Corvantis Character Creator$' |
  head -1) || { cat "$work/x11.log"; fail "no window on X11"; }
echo "X11: the window showed after $((SECONDS - started)) s"
xdotool windowfocus --sync "$window"
sleep 0.5

# Keys go through the X server's input path (XTEST) to the focused window, as a player's would.
type() { xdotool type --delay 15 "$1"; }
key() { xdotool key --delay 30 "$@"; }
repeat() { local n=$1 k=$2; for _ in $(seq "$n"); do key "$k"; done; }
# The worked example (tests/files/worked_example.h), in the sheet's tab order.
type_worked_example() {
  type "John"; key Tab
  type "Smith"; key Tab
  type "American"; key Tab
  key Tab                               # Male
  key Tab                               # RCT0000 stays
  key Tab                               # A0000 stays
  repeat 4 Right; key Tab               # portrait 4
  type "Brown"; key Tab
  type "Blue"; key Tab
  type "Assault"; key Tab
  type "Born in Ohio."; key Return; type "Joined in 1990."; key Tab
  # The skills from 50 each to 60 55 50 70 40 30 45 65 35 50.
  for change in 10 5 0 20 -10 -20 -5 15 -15 0; do
    if [ "$change" -gt 0 ]; then repeat "$change" Right; fi
    if [ "$change" -lt 0 ]; then repeat "${change#-}" Left; fi
    key Tab
  done
  type "6"; key Tab
  type "180"; key Tab
  type "Mar"; key Tab
  type "14"; key Tab
  type "67"; key Tab
  key space                             # Create Character
}
type_worked_example

written=("$root$game/data/actor/Smith.act" "$root$game/data/text/bios/english/Smith.bio"
  "$root$game/data/text/profile/english/Smith.prf")
# $1: the system's name, $2: the program's log.
check_written() {
  for _ in $(seq 100); do [ -f "${written[2]}" ] && break; sleep 0.1; done
  for file in "${written[@]}"; do
    [ -f "$file" ] || { tail -20 "$2"; fail "$1: not written: ${file#"$root"}"; }
    cmp "$work/expected/$(basename "$file")" "$file" ||
      fail "$1: ${file#"$root"} is not the worked example's"
  done
}
check_written X11 "$work/x11.log"
echo "X11: the three files are the worked example's, byte for byte"
# Ended and its windows gone before the next starts: a search that meets a window as it goes fails.
kill "$program"
wait "$program" 2>/dev/null || true

# --- Wayland: Weston on the same virtual display, its socket in the root's runtime folder. ---
rm -f "${written[@]}"
runtime=/run/user/0
mkdir -p "$root$runtime"
chmod 700 "$root$runtime"
XDG_RUNTIME_DIR=$root$runtime weston --backend=x11-backend.so --use-pixman --width=800 \
  --height=640 --socket=wayland-check --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$root$runtime/wayland-check" ] && break; sleep 0.1; done
[ -S "$root$runtime/wayland-check" ] || { cat "$work/weston.log"; fail "Weston did not start"; }
compositor=$(timeout 30 xdotool search --sync --class '^Weston Compositor$' | head -1) ||
  { cat "$work/weston.log"; fail "no Weston window"; }
started=$SECONDS
in_root XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-check QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client >"$work/wayland.log" 2>&1 &
program=$!
pids+=("$program")
# The window is made (a titled toplevel), configured by Weston, drawn into (a buffer committed)
# and given the keyboard.
for _ in $(seq 300); do
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Corvantis Character Creator")' "$work/wayland.log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/wayland.log" &&
    grep -q 'wl_keyboard@[0-9]*\.enter(' "$work/wayland.log" && break
  kill -0 "$program" 2>/dev/null || { tail -20 "$work/wayland.log"; fail "ended on Wayland"; }
  sleep 0.1
done
grep -q 'wl_keyboard@[0-9]*\.enter(' "$work/wayland.log" ||
  { tail -20 "$work/wayland.log"; fail "no window drawn and focused on Wayland"; }
echo "Wayland: the window showed after $((SECONDS - started)) s"
xdotool windowfocus --sync "$compositor"
type_worked_example
check_written Wayland "$work/wayland.log"
echo "Wayland: the three files are the worked example's, byte for byte"
echo "check-portable: ok"
