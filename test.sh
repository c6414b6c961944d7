#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh tests bench fuzz format
./scripts/format.sh --check

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTHERMISTOR_SANITIZE=ON
cmake --build "$build" -j"$(nproc)"

# A few seconds of each fuzzer on the kept corpus; longer runs: scripts/fuzz.sh SECONDS.
./scripts/fuzz.sh 5

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
