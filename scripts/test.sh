#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
#
#   scripts/test.sh [--sanitize]
#
# --sanitize builds in a directory of its own (build-sanitize) with clang 14,
# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, and runs every test
# there: a memory error, a leak at exit or undefined behaviour fails the test that caused it.
# That build is lean so that it fits a small machine: -O1, no debug information (the
# reports still name functions), the precompiled headers, no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") sanitize=0 ;;
  --sanitize) sanitize=1 ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

if [ "$sanitize" = 1 ]; then
  bash scripts/install-deps.sh --clang
  BUILD_DIR="${BUILD_DIR:-build-sanitize}"
  cmake -S . -B "$BUILD_DIR" -DKIOSK_WERROR=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/clang-14.cmake" -DKIOSK_SANITIZE=ON -DKIOSK_BUILD_BENCHMARKS=OFF
else
  bash scripts/install-deps.sh
  BUILD_DIR="${BUILD_DIR:-build}"
  # Optimised without debug information: the tests link the whole static library, and debug
  # information makes every test program tens of megabytes, which dominates the build on small
  # machines. Configure your own build directory with RelWithDebInfo or Debug for debugging.
  cmake -S . -B "$BUILD_DIR" -DKIOSK_WERROR=ON -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$BUILD_DIR" -j"$(nproc)"
cd "$BUILD_DIR"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
