#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPD_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target partyduel
# The menu is not built yet, so with no arguments go straight to a hammer
# match against the computer.
if [ "$#" -eq 0 ]; then set -- --game 1 --mode bot; fi
exec build/release/app/partyduel "$@"
