#!/usr/bin/env bash
# Configures the build directory (default: build) the one way every script builds it:
# optimised without debug information, warnings as errors. The demo and the test command
# share it, so whichever runs second reuses what the first one built.
#
# Release: the tests link the whole static library, and debug information makes every test
# program tens of megabytes, which dominates the build on small machines. Configure a
# directory of your own with RelWithDebInfo or Debug for debugging.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cmake -S . -B "$BUILD_DIR" -DKIOSK_WERROR=ON -DCMAKE_BUILD_TYPE=Release
