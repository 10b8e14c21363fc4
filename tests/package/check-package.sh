#!/usr/bin/env bash
# Checks of the Debian package and of the desktop files it installs.
#   check-package.sh contents <CPackConfig.cmake> <folder> <version> <app id>
#       makes the package in <folder> with cpack, then checks its control fields and files
#   check-package.sh lintian <folder>       lintian on the package made by `contents`
#   check-package.sh configure <source folder> <folder> <generator>
#       a packager's configure, with the tests and benchmarks off, needs nothing but Qt Widgets
#   check-package.sh desktop <file>         desktop-file-validate on the desktop entry
#   check-package.sh metainfo <file>        appstreamcli validate on the AppStream metainfo
#   check-package.sh mime <file>            xmllint on the actor file's type definition
#   check-package.sh menu-entry <source folder> <folder>
#       the Linux download's install-desktop-entry, from a folder named with spaces, quotes, $, \
#       and %, into a data folder of its own, then --remove
# Exit status 77 (registered as the tests' skip code) when a tool the check needs is missing.
set -euo pipefail

readonly package=corvantis-character-creator
readonly skip=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit $skip
    fi
  done
}

the_deb() {
  local debs=("$1"/${package}_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one ${package}_*.deb in $1"
  echo "${debs[0]}"
}

check_contents() {
  local config=$1 folder=$2 version=$3 id=$4
  need cpack dpkg-deb file readelf
  rm -rf "$folder"
  mkdir -p "$folder"
  cpack --config "$config" -G DEB -B "$folder" >"$folder/cpack.log" 2>&1 ||
    { cat "$folder/cpack.log"; fail "cpack failed"; }
  local deb
  deb=$(the_deb "$folder")
  [ "$(basename "$deb")" = "${package}_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected file name $(basename "$deb")"

  # Control fields.
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "Package field"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no extended description"

  # Every file where the desktop and Debian look for it, owned by root.
  local listing
  listing=$(dpkg-deb -c "$deb")
  local expected=(
    "-rwxr-xr-x ./usr/games/$package"
    "-rw-r--r-- ./usr/share/applications/$id.desktop"
    "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
    "-rw-r--r-- ./usr/share/mime/packages/$id.xml"
    "-rw-r--r-- ./usr/share/man/man6/$package.6.gz"
    "-rw-r--r-- ./usr/share/doc/$package/copyright"
    "-rw-r--r-- ./usr/share/doc/$package/changelog.gz"
    "-rw-r--r-- ./usr/share/doc/$package/changelog.Debian.gz"
  )
  for size in 16 24 32 48 64 128 256; do
    expected+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  for entry in "${expected[@]}"; do
    local mode=${entry%% *} path=${entry#* }
    grep -qE "^$mode root/root +[0-9]+ [0-9-]+ [0-9:]+ ${path//./\\.}\$" <<<"$listing" ||
      fail "not in the package as $mode root/root: $path"
  done
  if grep -qv '^[-d]' <<<"$listing"; then
    fail "links or special files in the package"
  fi
  if grep -qvE '^[-d][rwx-]{9} root/root ' <<<"$listing"; then
    fail "files not owned by root"
  fi

  # What the files hold.
  local root="$folder/root"
  dpkg-deb -x "$deb" "$root"
  # Outputs are read whole before matching: grep -q stopping early would break a pipe, which
  # pipefail reports as a failure.
  local type manual changes
  type=$(file -b "$root/usr/games/$package")
  [[ "$type" == ELF*", stripped" ]] || fail "binary not stripped: $type"
  local sections
  sections=$(readelf -S -W "$root/usr/games/$package")
  if grep -q ' \.comment ' <<<"$sections"; then
    fail "binary keeps the compiler's .comment section"
  fi
  for size in 16 24 32 48 64 128 256; do
    type=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [[ "$type" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
      fail "icon at $size pixels: $type"
  done
  manual=$(zcat "$root/usr/share/man/man6/$package.6.gz")
  grep -q "^\.TH CORVANTIS-CHARACTER-CREATOR 6 .*\"Corvantis Character Creator $version\"" \
    <<<"$manual" || fail "manual page is not in section 6 or not of version $version"
  changes=$(zcat "$root/usr/share/doc/$package/changelog.Debian.gz")
  [ "$(head -1 <<<"$changes")" = "$package ($version) unstable; urgency=medium" ] ||
    fail "Debian changelog's newest entry"
  grep -q '^License: Expat$' "$root/usr/share/doc/$package/copyright" || fail "copyright licence"
  grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry's icon"
  grep -qx "Exec=$package %f" "$root/usr/share/applications/$id.desktop" ||
    fail "desktop entry's command"
  grep -qx "StartupWMClass=$package" "$root/usr/share/applications/$id.desktop" ||
    fail "desktop entry's window class is not the program's application name"
  # Offered for actor files only: never for text/plain, which would make it every text's handler.
  grep -qx "MimeType=application/x-corvantis-actor;" "$root/usr/share/applications/$id.desktop" ||
    fail "desktop entry's MimeType is not the actor file's type alone"
  grep -q '<mime-type type="application/x-corvantis-actor">' \
    "$root/usr/share/mime/packages/$id.xml" || fail "actor file's type is not installed"
  grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo id"
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo has no release $version"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo launchable"
  echo "package contents: ok ($(basename "$deb"))"
}

check_lintian() {
  need lintian
  local deb
  deb=$(the_deb "$1")
  # Errors and warnings fail; overridden tags (each with its reason) and information do not.
  local report
  report=$(lintian --fail-on error,warning "$deb" 2>&1) ||
    { echo "$report"; fail "lintian"; }
  echo "${report:-lintian: clean}"
}

check_menu_entry() {
  local source=$1 folder=$2
  local id=io.github.corvantis.CharacterCreator
  need desktop-file-validate
  rm -rf "$folder"
  local bundle="$folder/Corvantis \"CC\" \$HOME \\ 100%"
  mkdir -p "$bundle" "$folder/home"
  "$source/packaging/linux/stage-desktop-files.sh" "$source" "$bundle"
  local data=$folder/data
  HOME=$folder/home XDG_DATA_HOME=$data "$bundle/install-desktop-entry" >/dev/null
  local entry=$data/applications/$id.desktop
  desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
  # In a quoted argument ", `, $ and \ take a backslash, which the entry's string escaping doubles.
  local exec='Exec="'"$folder"'/Corvantis \\"CC\\" \\$HOME \\\\ 100%%/corvantis-character-creator" %f'
  grep -qxF "$exec" "$entry" || fail "Exec line: $(grep '^Exec=' "$entry")"
  grep -qx "Icon=$id" "$entry" || fail "desktop entry's icon"
  local icon size
  for icon in "$source"/resources/icon/hicolor/*.png; do
    size=$(basename "$icon" .png)
    cmp -s "$icon" "$data/icons/hicolor/$size/apps/$id.png" || fail "icon $size not installed"
  done
  cmp -s "$source/resources/$id.mime.xml" "$data/mime/packages/$id.xml" ||
    fail "actor file's type not installed"
  if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
    printf 'x' >"$folder/Smith.act"
    local type
    type=$(XDG_DATA_HOME=$data XDG_DATA_DIRS=/usr/share gio info -a standard::content-type \
      "$folder/Smith.act")
    [[ "$type" == *"application/x-corvantis-actor"* ]] || fail "actor file's type not known: $type"
  fi
  HOME=$folder/home XDG_DATA_HOME=$data "$bundle/install-desktop-entry" --remove >/dev/null
  local left
  left=$(find "$data" -name "$id*")
  [ -z "$left" ] || fail "left after --remove: $left"
  [ -z "$(ls -A "$folder/home")" ] || fail "wrote into HOME although XDG_DATA_HOME was set"
  echo "menu entry: ok"
}

check_configure() {
  local source=$1 folder=$2 generator=$3
  rm -rf "$folder"
  # GoogleTest and Google Benchmark made unfindable, so asking for either fails the configure.
  cmake -S "$source" -B "$folder" -G "$generator" -DCC_BUILD_TESTS=OFF -DCC_BUILD_BENCHMARKS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >"$folder.log" 2>&1 || { cat "$folder.log"; fail "configure without GoogleTest and Benchmark"; }
  local cache="$folder/CMakeCache.txt"
  if grep -E '^(Qt6Test_DIR|GTest_DIR|benchmark_DIR):' "$cache"; then
    fail "the configure looked for more than Qt Widgets"
  fi
  local targets
  targets=$(cmake --build "$folder" --target help)
  grep -q 'corvantis-character-creator' <<<"$targets" || fail "no program target"
  if grep -q 'portrait-generator' <<<"$targets"; then
    fail "the portrait generator is built without CC_BUILD_TOOLS"
  fi
  echo "packager's configure: ok"
}

case "${1:-}" in
  contents) shift; check_contents "$@" ;;
  lintian) shift; check_lintian "$@" ;;
  configure) shift; check_configure "$@" ;;
  desktop)
    need desktop-file-validate
    desktop-file-validate "$2"
    echo "desktop entry: ok"
    ;;
  metainfo)
    need appstreamcli
    # --no-net: the screenshot and home page are checked by the software centres that fetch
    # them; the build must not depend on the network.
    appstreamcli validate --no-net --explain "$2"
    ;;
  menu-entry) shift; check_menu_entry "$@" ;;
  mime)
    need xmllint
    xmllint --noout "$2"
    echo "actor file type: ok"
    ;;
  *) fail "usage: $0 contents|lintian|desktop|metainfo|mime|menu-entry ..." ;;
esac
