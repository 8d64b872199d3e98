#!/usr/bin/env bash
# Builds and runs every test twice: a plain build and one under the address
# and undefined-behaviour sanitizers. The plain build also compiles the
# benchmarks (without running them), so they cannot rot unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PD_JOBS:-$(nproc)}
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}
run build/release -DPD_BENCHMARKS=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run build/sanitize -DPD_SANITIZE=ON -DPD_BENCHMARKS=OFF
