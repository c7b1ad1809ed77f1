#!/usr/bin/env bash
# Installs the Debian packages the project needs, if any are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  python3-serial
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libyaml-cpp-dev libcli11-dev libpng-dev libfreetype-dev
  gettext fonts-dejavu-core
  xvfb xauth libx11-6 libxtst6 xdotool
  clang libclang-rt-14-dev
  tmux libxml2-utils python3
  nlohmann-json3-dev python3-pytest python3-pytest-xdist python3-setuptools python3-pip
  emscripten chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
