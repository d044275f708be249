#!/usr/bin/env bash
# Starts the real velko on a copy of the small test project under a virtual X server, with the
# accessibility bus of a private D-Bus session, and has access-names.py walk what a screen reader
# sees on every tab. Exits 77 (a skip to ctest) when a tool it needs is missing.
# Usage: access-names.sh path/to/velko
set -euo pipefail
velko=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
python=/usr/bin/python3

skip() { echo "SKIPPED: $1 is missing; install $2 to run this test" >&2; exit 77; }
command -v Xvfb >/dev/null || skip Xvfb xvfb
command -v dbus-run-session >/dev/null || skip dbus-run-session dbus
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus" at-spi2-core
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi" "python3-pyatspi gir1.2-atspi-2.0"
command -v gnome-keyring-daemon >/dev/null || skip gnome-keyring-daemon gnome-keyring

if [ -z "${VELKO_ACCESS_INSIDE:-}" ]; then
  export VELKO_ACCESS_INSIDE=1
  exec dbus-run-session -- bash "$source_dir/scripts/with-keyring.sh" bash "$0" "$@"
fi

work=$(mktemp -d -t velko-access-XXXXXX)
xvfb_pid=""
velko_pid=""
cleanup() {
  [ -n "$velko_pid" ] && kill "$velko_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The project: the test project's documents; its pictures and tracks are left out, which the
# pickers show as missing files.
cp -r "$source_dir/tests/data/goldenproject" "$work/project"
# The settings an earlier run would have left: the project folder and the interface language.
box="$work/data/Velko/VelkoConstructor"
mkdir -p "$box" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
printf '[General]\nASSET_DIRECTORY=%s\nLANGUAGE=%s\n' "$work/project" "${VELKO_ACCESS_LANGUAGE:-en}" \
  > "$box/VelkoConstructorBox.ini"

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$velko" >"$work/velko.log" 2>&1 &
velko_pid=$!

status=0
"$python" "$here/access-names.py" --pid "$velko_pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- velko's output ---" >&2
  tail -n 40 "$work/velko.log" >&2 || true
fi
exit "$status"
