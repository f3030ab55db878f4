#!/usr/bin/env bash
# Installs, from Debian packages only, what building, running and testing the game needs.
# Idempotent: asks dpkg what is missing and calls apt-get only for that.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
  libqt6svg6 qt6-image-formats-plugins
  libcurl4-openssl-dev
  nats-server libnats-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  kdegames-card-data-kf5
  fonts-noto-core fonts-dejavu-core
  xvfb xauth imagemagick xdotool
  clang-format
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
