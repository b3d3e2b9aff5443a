#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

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
  "")
    bash scripts/install-deps.sh
    BUILD_DIR="${BUILD_DIR:-build}"
    bash scripts/configure.sh "$BUILD_DIR"
    ;;
  --sanitize)
    bash scripts/install-deps.sh --clang
    BUILD_DIR="${BUILD_DIR:-build-sanitize}"
    bash scripts/configure.sh "$BUILD_DIR" sanitize
    ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac
cmake --build "$BUILD_DIR" -j"$(nproc)"
cd "$BUILD_DIR"
EXCLUDE=()
# The package test checks a release build (a stripped program, no path of the build tree);
# the sanitizer build is neither.
if [ "${1:-}" = "--sanitize" ]; then EXCLUDE=(-E '^package$'); fi
ctest --output-on-failure --no-tests=error -j"$(nproc)" "${EXCLUDE[@]}"
