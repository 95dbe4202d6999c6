#!/usr/bin/env bash
# Builds the normal and the sanitizer configuration and runs every test
# (the sanitizer configuration without the benchmark programs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/ensure-packages.sh" --tests
jobs=$(nproc)
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DGUB_WERROR=ON
cmake --build "$here/build" -j "$jobs"
ctest --test-dir "$here/build" --output-on-failure -j "$jobs"
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DGUB_WERROR=ON -DGUB_SANITIZE=ON -DGUB_BENCHMARKS=OFF
cmake --build "$here/build-asan" -j "$jobs"
ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs"
