#!/usr/bin/env bash
# Builds the benchmarks in a release build and runs every one of them, printing their figures.
# Extra arguments go to each benchmark (e.g. --benchmark_filter=Read).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh bench

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTHERMISTOR_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
for bench in "$build"/bench/*_bench; do
    echo "== $(basename "$bench")"
    # Benchmarks that touch files work in a scratch folder of their own.
    scratch=$(mktemp -d)
    (cd "$scratch" && "$OLDPWD/$bench" "$@")
    rm -rf "$scratch"
done
