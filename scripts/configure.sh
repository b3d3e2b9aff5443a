#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Configures a build directory the one way every script builds it: optimised without debug
# information, warnings as errors. The demo and the test command share the default one, so
# whichever runs second reuses what the first one built.
#
#   scripts/configure.sh [BUILD_DIR] [gcc | clang | sanitize | fuzz]
#
# gcc (the default, BUILD_DIR build): g++, -O2, everything.
# clang: the same with clang 14 (cmake/clang-14.cmake).
# sanitize: clang with AddressSanitizer (and LeakSanitizer) and UndefinedBehaviorSanitizer,
#   lean for small machines: -O1, no benchmarks; the kiosk library is instrumented for
#   libFuzzer as well and the fuzz targets are built beside the tests, so one build serves
#   scripts/test.sh --sanitize and scripts/fuzz.sh (build-sanitize).
# fuzz: the sanitizers and the fuzz targets without the tests.
#
# Release: the tests link the whole static library, and debug information makes every test
# program tens of megabytes, which dominates the build on small machines. Configure a
# directory of your own with RelWithDebInfo or Debug for debugging.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
variant=${2:-gcc}
options=(-DKIOSK_WERROR=ON -DCMAKE_BUILD_TYPE=Release)
clang=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/clang-14.cmake")
case "$variant" in
  gcc) ;;
  clang) options+=("${clang[@]}") ;;
  sanitize) options+=("${clang[@]}" -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DKIOSK_FUZZ=ON -DKIOSK_BUILD_TESTS=ON
    -DKIOSK_BUILD_BENCHMARKS=OFF) ;;
  fuzz) options+=("${clang[@]}" -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DKIOSK_FUZZ=ON -DKIOSK_BUILD_TESTS=OFF
    -DKIOSK_BUILD_BENCHMARKS=OFF) ;;
  *) echo "usage: $0 [BUILD_DIR] [gcc | clang | sanitize | fuzz]" >&2; exit 2 ;;
esac
# Ninja, not Makefiles: with Makefiles Qt's QML type registration runs again on every build
# and every compiled QML file with it (86 objects, in each target named on the command line),
# while Ninja sees that the registered types did not change. A directory configured earlier
# keeps its generator, since CMake refuses to switch one.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then options+=(-G Ninja); fi
cmake -S . -B "$BUILD_DIR" "${options[@]}"
