#!/usr/bin/env bash
# Renders the tool's screens offscreen into docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja >/dev/null
cmake --build "$BUILD_DIR" --target velko-screenshots
# The museum key is read from a throw-away keyring, never from yours.
dbus-run-session -- bash scripts/with-keyring.sh "$BUILD_DIR/bin/velko-screenshots" docs/screenshots
