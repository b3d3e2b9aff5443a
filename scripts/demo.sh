#!/usr/bin/env bash
# Builds the kiosk and runs it. Until the simulated daemon exists this runs verify mode
# against whatever listens on the configured daemon port.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target tessaro-kiosk
exec "$BUILD_DIR/src/tessaro-kiosk" --verify "$@"
