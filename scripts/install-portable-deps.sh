#!/usr/bin/env bash
# Installs what the Linux download (scripts/package-linux.sh) and its check on a bare system
# (scripts/check-portable.sh) need on Debian 12, besides what scripts/install-deps.sh installs:
# Qt's Wayland plugins to bundle, patchelf for the run paths, xz for the archive; mmdebstrap for
# the bare Debian root, Xvfb, xdotool and Weston to start the bundle there.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/install-packages.sh qt6-wayland patchelf xz-utils binutils \
  mmdebstrap xvfb xauth xdotool weston
