#!/usr/bin/env bash
# Installs what making and checking the Debian package needs, on top of scripts/setup.sh:
# lintian and appstreamcli check it, rsvg-convert renders the icon sizes, mmdebstrap makes the
# clean Debian 12 root of scripts/package-test.sh. Only where missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(dpkg-dev fakeroot file lintian appstream desktop-file-utils librsvg2-bin mmdebstrap)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
