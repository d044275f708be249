#!/usr/bin/env bash
# Makes the Debian package, build-package/velko-constructor_<version>_amd64.deb, in a build
# directory of its own, then checks it with lintian and checks its AppStream metadata.
#   scripts/package.sh              # the guide service's address is the build's default
#   VELKO_API_URL=https://… scripts/package.sh
#   scripts/package.sh --no-check   # skip lintian and appstreamcli
set -euo pipefail
cd "$(dirname "$0")/.."
CHECK=1
if [ "${1:-}" = "--no-check" ]; then CHECK=0; fi
bash scripts/setup-packaging.sh

BUILD_DIR=${BUILD_DIR:-build-package}
# Debian's build flags with every hardening feature (fortified functions, stack protector,
# RELRO and immediate binding) on top of the project's RelWithDebInfo flags; the package ships
# the binaries stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed -e 's/\(^\| \)-g\( \|$\)/ /')"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
EXTRA=()
if [ -n "${VELKO_API_URL:-}" ]; then EXTRA+=("-DVELKO_API_URL=$VELKO_API_URL"); fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DVELKO_BUILD_TESTS=OFF "${EXTRA[@]}" >/dev/null
# Only what the package holds; the developer tools are left out.
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target velko velko-cli App velko_icons \
    velko_package_docs -- -l "$(($(nproc) + 1))"
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
DEB=$(ls -t "$BUILD_DIR"/velko-constructor_*_amd64.deb | head -n 1)
echo "Package: $DEB"
dpkg-deb --field "$DEB"

if [ "$CHECK" = 1 ]; then
  echo "== appstreamcli validate"
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  dpkg-deb -x "$DEB" "$dir"
  appstreamcli validate --no-net "$dir"/usr/share/metainfo/*.metainfo.xml
  desktop-file-validate "$dir"/usr/share/applications/*.desktop
  echo "== lintian"
  # Tags left are explained in the README ("The Debian package").
  lintian --fail-on error --info --display-info --pedantic "$DEB"
fi
