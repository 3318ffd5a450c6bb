#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that building and testing need and that are missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libfreetype-dev zlib1g-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev libxfixes-dev console-setup-linux xfonts-base
          xvfb xauth x11-apps sox imagemagick clang clang-format libclang-rt-14-dev strace)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
