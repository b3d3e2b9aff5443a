#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Installs what is missing, builds the kiosk and the simulator, and runs the kiosk against a
# fresh simulated daemon and management server (scripts/run-with-sim.sh). Arguments are
# passed on: --verify, --window, or options of the kiosk.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/configure.sh "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target tessaro-kiosk tessd-sim
exec bash scripts/run-with-sim.sh "$BUILD_DIR" "$@"
