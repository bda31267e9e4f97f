#!/usr/bin/env bash
# Installs what cafe-escape needs to build, play and test, from Debian's
# packages. As root it installs; otherwise it prints the command to run.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev fonts-noto-cjk python3-fonttools xdg-utils libmp3lame-dev
  libgtest-dev libbenchmark-dev
  python3 librsvg2-bin clang-format strace xvfb libx11-dev libgl1-mesa-dri
  emscripten node-acorn nodejs fonttools python3-brotli chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "cafe-escape needs these Debian packages: ${missing[*]}" >&2
  echo "install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
