#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
# Optimised without debug information: the tests link the whole static library, and debug
# information makes every test program tens of megabytes, which dominates the build on small
# machines. Configure your own build directory with RelWithDebInfo or Debug for debugging.
cmake -S . -B "$BUILD_DIR" -DKIOSK_WERROR=ON -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD_DIR" -j"$(nproc)"
cd "$BUILD_DIR"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
