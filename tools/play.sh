#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target partyduel
exec build/release/app/partyduel "$@"
