#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
#   scripts/test.sh [ctest options]
#   scripts/test.sh --sanitize [ctest options]   # the same under ASan and UBSan, in build-asan
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
SANITIZE=()
if [ "${1:-}" = "--sanitize" ]; then
    shift
    BUILD_DIR=${BUILD_DIR:-build-asan}
    SANITIZE=(-DVELKO_SANITIZE=address,undefined)
    # Every finding stops its test; the suppressions hold only leaks inside Qt and the system's
    # libraries (see the file).
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
fi
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${SANITIZE[@]}" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
# The keyring tests talk to a real gnome-keyring-daemon on a private D-Bus session.
exec dbus-run-session -- bash scripts/with-keyring.sh \
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
