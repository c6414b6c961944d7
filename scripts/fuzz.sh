#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for the given number of seconds, starting from the corpus kept in tests/fuzz/corpus.
# Usage: scripts/fuzz.sh [seconds per target, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"

./scripts/install-deps.sh fuzz

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTHERMISTOR_SANITIZE=ON -DTHERMISTOR_FUZZ=ON \
    -DTHERMISTOR_GUI=OFF -DTHERMISTOR_TESTS=OFF -DTHERMISTOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

for target in parse_number conversion read_records read_table; do
    # New inputs go to a scratch folder; the kept corpus is only read.
    scratch=$(mktemp -d)
    echo "fuzzing $target for ${seconds}s"
    "$build/tests/fuzz/fuzz_$target" "$scratch" "$PWD/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$PWD/$build/crash-$target-" 2>"$build/fuzz-$target.log" \
        || { tail -n 40 "$build/fuzz-$target.log"; rm -rf "$scratch"; exit 1; }
    tail -n 1 "$build/fuzz-$target.log"
    rm -rf "$scratch"
done
echo "fuzzing: no crash, no sanitizer report, no hang"
