#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need.
set -euo pipefail
sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
sudo_if_needed apt-get update
sudo_if_needed apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev googletest libbenchmark-dev \
  libsqlite3-dev libglm-dev libbullet-dev librecast-dev \
  libsdl2-dev libsdl2-ttf-dev libgl-dev libglx-mesa0 libgl1-mesa-dri zlib1g-dev fonts-dejavu-core xvfb xauth
