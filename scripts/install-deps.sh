#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Installs the Debian 12 packages that the build, the tests, the demo and the packaging need.
# Quick when everything is already there: apt-get is only called for what is missing.
#
#   scripts/install-deps.sh [--clang]
#
# --clang adds the compiler of the clang build, the sanitizer build and the fuzz targets:
# clang 14, its sanitizer and libFuzzer runtimes, its linker and llvm-symbolizer (which turns
# the sanitizers' stack traces into file names and lines). The normal build uses g++.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ca-certificates openssl
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libvulkan-dev
  qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qttest
  qt6-qpa-plugins libqt6svg6 libqt6sql6-sqlite
  qcoro-qt6-dev libsimdjson-dev libplist-dev libgumbo-dev libmodpbase64-dev
  xvfb xauth dbus dbus-x11 imagemagick xdotool dunst fonts-dejavu-core
  dpkg-dev file man-db lintian desktop-file-utils appstream
  reuse weston qt6-wayland
)
if [ "${1:-}" = --clang ]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev lld-14 llvm-14)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
