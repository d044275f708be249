#!/usr/bin/env bash
# Installs what the build, the tool and the tests need on Debian 12, only where it is missing,
# then fetches the icon and flag packages into assets/node_modules.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache git lld clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev
  qt6-qpa-plugins libqt6svg6 libqt6network6 qt6-wayland qt6-translations-l10n
  qtkeychain-qt6-dev qcoro-qt6-dev nlohmann-json3-dev libgl-dev
  libcpp-httplib-dev
  libavformat-dev libavcodec-dev libavutil-dev
  libssl-dev openssl ca-certificates
  dbus gnome-keyring libsecret-tools
  xvfb xdotool imagemagick at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  fonts-noto-core fonts-noto-cjk fonts-noto-ui-core fonts-material-design-icons-iconfont
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# npm may come with a nodejs of another origin; Debian's own packages serve otherwise.
if ! command -v npm >/dev/null 2>&1; then missing+=(nodejs npm); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Flags and icons come from npm packages made for them; the lock file pins their versions.
if [ ! -f assets/node_modules/.velko-stamp ] || [ assets/package-lock.json -nt assets/node_modules/.velko-stamp ]; then
  (cd assets && npm ci --no-audit --no-fund --loglevel=error)
  touch assets/node_modules/.velko-stamp
fi
