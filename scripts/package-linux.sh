#!/usr/bin/env bash
# Makes the Linux download: build-linux-package/corvantis-character-creator-<version>-linux-x86_64.tar.xz,
# one folder that runs wherever it is unpacked, on any distribution as new as its C library floor
# (README, "On Linux (any distribution)"). It holds the release build of the program, the Qt
# libraries and plugins it loads and what they need that a bare system may lack, with run paths
# relative to themselves; what every desktop has (the C and C++ runtimes, the X and Wayland client
# libraries, fonts, the graphics drivers, D-Bus) comes from the system.
set -euo pipefail
cd "$(dirname "$0")/.."
out="build-linux-package"
build=$out/build

./scripts/install-portable-deps.sh >/dev/null

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCC_BUILD_TESTS=OFF -DCC_BUILD_BENCHMARKS=OFF -DCC_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" --target corvantis-character-creator

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=corvantis-character-creator-$version-linux-x86_64
stage=$out/$name
rm -rf "$stage" "$out/$name.tar.xz"
mkdir -p "$stage/bin" "$stage/lib" "$stage/plugins" "$stage/licences"

qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
# The platforms (X and Wayland, with Wayland's window shells and title bar), and the compose key.
# PNG, the only picture format the program reads, is built into Qt itself; the windows draw
# without OpenGL, so neither the image format nor the GL integration plugins are needed.
plugins=(
  platforms/libqxcb.so
  platforms/libqwayland-generic.so
  wayland-shell-integration/libxdg-shell.so
  wayland-shell-integration/libwl-shell-plugin.so
  wayland-decoration-client/libbradient.so
  platforminputcontexts/libcomposeplatforminputcontextplugin.so
)

cp "$build/corvantis-character-creator" "$stage/bin/"
strip --strip-unneeded --remove-section=.comment "$stage/bin/corvantis-character-creator"
for plugin in "${plugins[@]}"; do
  mkdir -p "$stage/plugins/$(dirname "$plugin")"
  cp "$qt_plugins/$plugin" "$stage/plugins/$plugin"
done

# Left to the system: the C library and the compiler's C++ runtime (every distribution's own, and
# bound to its loader); the X and Wayland client libraries and xkbcommon, which speak to the
# system's display server and read its keyboard maps; fontconfig and FreeType, which read its font
# configuration; the OpenGL and EGL dispatchers and the drivers behind them; zlib and D-Bus.
system_library() {
  [[ "$1" =~ ^(libc|libm|libpthread|libdl|librt|libutil|libresolv|libstdc\+\+|libgcc_s)\.so ]] ||
    [[ "$1" =~ ^ld-linux ]] ||
    [[ "$1" =~ ^(libX|libxcb|libwayland-|libxkbcommon|libSM\.|libICE\.) ]] ||
    [[ "$1" =~ ^(libfontconfig|libfreetype)\. ]] ||
    [[ "$1" =~ ^(libGL|libEGL|libOpenGL|libGLX|libGLdispatch|libdrm|libgbm|libvulkan)  ]] ||
    [[ "$1" =~ ^(libz|libdbus-1)\.so ]]
}

# Everything else the program and the plugins need, directly or through a bundled library.
declare -A bundled=()
queue=("$stage/bin/corvantis-character-creator")
for plugin in "${plugins[@]}"; do queue+=("$stage/plugins/$plugin"); done
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  declare -A found=()
  while read -r soname path; do found[$soname]=$path; done < <(ldd "$file" | awk '$3 ~ /^\// {print $1, $3}')
  for needed in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    system_library "$needed" && continue
    [ -n "${bundled[$needed]:-}" ] && continue
    [ -n "${found[$needed]:-}" ] || { echo "cannot find $needed for $file" >&2; exit 1; }
    bundled[$needed]=$(readlink -f "${found[$needed]}")
    cp "${bundled[$needed]}" "$stage/lib/$needed"
    queue+=("$stage/lib/$needed")
  done
  unset found
done

# Run paths relative to each file (DT_RPATH, which LD_LIBRARY_PATH set by a launcher such as
# Steam's cannot override), so no environment is needed and programs it starts are unaffected.
# shellcheck disable=SC2016  # $ORIGIN is for the loader, not the shell
{
  patchelf --force-rpath --set-rpath '$ORIGIN/../lib' "$stage/bin/corvantis-character-creator"
  for library in "$stage"/lib/*; do patchelf --force-rpath --set-rpath '$ORIGIN' "$library"; done
  for plugin in "${plugins[@]}"; do
    patchelf --force-rpath --set-rpath '$ORIGIN/../../lib' "$stage/plugins/$plugin"
  done
}
chmod 644 "$stage"/lib/* "$stage"/plugins/*/*

# Qt reads qt.conf next to the program: plugins from the bundle, never from a Qt on the system.
printf '[Paths]\nPrefix = ..\nPlugins = plugins\n' >"$stage/bin/qt.conf"

install -m 755 packaging/linux/corvantis-character-creator "$stage/"
# install-desktop-entry, and the menu entry, icons and actor file type it adds for the player.
packaging/linux/stage-desktop-files.sh . "$stage"

# The licences: the program's own, and the Debian copyright file of each bundled library's
# package, with the LGPL-3 Qt is used under (and the GPL-3 it builds on).
cp LICENSE "$stage/licences/corvantis-character-creator.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licences/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
sources=("${bundled[@]}")
for plugin in "${plugins[@]}"; do sources+=("$qt_plugins/$plugin"); done
# By file name: Debian 12 registers some libraries under /lib, which is /usr/lib.
packages=$(for source in "${sources[@]}"; do dpkg -S "*/$(basename "$source")"; done |
  cut -d: -f1 | sort -u)
{
  echo "The libraries in lib/ and the plugins in plugins/ are those of these Debian 12 packages,"
  echo "each with its copyright file here. Each is a file of its own, which can be replaced by"
  echo "any compatible build of it."
  echo
  for package in $packages; do
    dpkg-query -W -f='${Package} ${Version}\n' "$package"
    cp "/usr/share/doc/$package/copyright" "$stage/licences/$package.copyright"
  done
} >"$stage/licences/README.txt"

tar --sort=name --mtime="@${SOURCE_DATE_EPOCH:-0}" --owner=0 --group=0 --numeric-owner \
  -C "$out" -cf - "$name" | xz -6 -T2 >"$out/$name.tar.xz"
echo "$(du -sh "$stage" | cut -f1) unpacked, $(du -h "$out/$name.tar.xz" | cut -f1) as $out/$name.tar.xz"
