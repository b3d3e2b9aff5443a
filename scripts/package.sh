#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Builds the Debian packages in their own build directory and checks them with lintian:
# tessaro-kiosk (the product) and tessaro-kiosk-sim (the simulated daemon, for tests and
# demos). They are left in BUILD_DIR/packages (BUILD_DIR defaults to build-package).
#
#   scripts/package.sh                      then: sudo apt install ./build-package/packages/tessaro-kiosk_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build-package}"

# Debian's compiler and linker flags with every hardening feature, without -g: the programs
# are stripped in the package.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags=$(sed -E 's/(^| )-g( |$)/ /g' <<<"$cxxflags")
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release \
  -DKIOSK_BUILD_TESTS=OFF -DKIOSK_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
# Packing builds nothing itself: build what the packages hold first.
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"

out=$BUILD_DIR/packages
rm -rf "$out"
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
lintian --fail-on error,warning "$out"/*.deb
echo "packages:"
ls -1 "$out"/*.deb
