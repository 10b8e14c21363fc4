#!/usr/bin/env bash
# Installs what building, testing, packaging and running the program needs on Debian 12
# (libxcb1-dev for the display check at start-up; dpkg-dev and file for the
# package's dependencies; lintian, the validators and the MIME tools for its tests; Orca, the
# accessibility bus and xdotool for the check of what the screen reader says).
# Packages already present are skipped, so a second run costs a few dpkg queries.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales xvfb xauth fonts-dejavu-core
  libxcb-damage0-dev libxcb1-dev
  dpkg-dev file lintian desktop-file-utils appstream
  libxml2-utils shared-mime-info libglib2.0-bin
  orca at-spi2-core dbus xdotool
)

./scripts/install-packages.sh "${packages[@]}"

# A decimal-comma locale, so the locale tests always run rather than skip.
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [ -f /etc/locale.gen ]; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
  else
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
  fi
fi
