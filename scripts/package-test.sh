#!/usr/bin/env bash
# Installs the Debian package on a clean, minimal Debian 12 (bookworm) root and runs it there:
# velko-cli --version, velko-cli validate on the sample project, and velko on the offscreen
# platform until it has painted its first frame. The root is made with mmdebstrap from the
# Debian mirror this machine's apt uses, lives only while the checks run, and is then discarded.
#   scripts/package-test.sh [path/to/velko-constructor_…_amd64.deb]
# Without an argument it takes the newest package in build-package/ (scripts/package.sh).
# Needs root (mmdebstrap's root mode mounts /proc and /dev in the new root).
set -euo pipefail
cd "$(dirname "$0")/.."
DEB=${1:-$(ls -t build-package/velko-constructor_*_amd64.deb 2>/dev/null | head -n 1)}
if [ -z "$DEB" ] || [ ! -f "$DEB" ]; then
  echo "No package: run scripts/package.sh first, or name the .deb" >&2
  exit 2
fi
command -v mmdebstrap >/dev/null || bash scripts/setup-packaging.sh

# The mirror apt uses here (a deb822 or a one-line source), else Debian's own.
mirror=$(grep -hoE '(https?|file)://[^ ]*/debian/?$' /etc/apt/sources.list.d/*.sources \
  /etc/apt/sources.list 2>/dev/null | head -n 1 || true)
security=$(grep -hoE '(https?|file)://[^ ]*/debian-security/?$' /etc/apt/sources.list.d/*.sources \
  /etc/apt/sources.list 2>/dev/null | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}
echo "Mirror: $mirror (security: $security)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$DEB" "$work/velko-constructor.deb"
cp -r tests/data/goldenproject "$work/project"
cp scripts/first-frame.sh "$work/"
cat >"$work/checks.sh" <<'CHECKS'
set -eu
export HOME=/root LANG=C.UTF-8
echo "== velko-cli --version"
velko-cli --version
echo "== velko --version"
velko --version
echo "== velko-cli validate (sample project)"
set +e
velko-cli validate /tmp/velko/project
echo "exit code $?"
set -e
echo "== velko, offscreen, to its first frame"
export XDG_RUNTIME_DIR=/tmp/velko/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen bash /tmp/velko/first-frame.sh velko
CHECKS

start=$(date +%s)
mmdebstrap --variant=apt --mode=root --quiet \
  --customize-hook="mkdir -p \"\$1/tmp/velko\"" \
  --customize-hook="copy-in $work/velko-constructor.deb $work/checks.sh $work/first-frame.sh $work/project /tmp/velko" \
  --customize-hook='chroot "$1" sh -c "cd /tmp/velko && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./velko-constructor.deb" > "$1/tmp/velko/install.log" 2>&1 || { cat "$1/tmp/velko/install.log"; exit 1; }' \
  --customize-hook='tail -n 3 "$1/tmp/velko/install.log"' \
  --customize-hook='chroot "$1" bash /tmp/velko/checks.sh' \
  bookworm /dev/null \
  "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
  "deb $security bookworm-security main"
echo "Package test passed in $(($(date +%s) - start)) s"
