#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTHERMISTOR_TESTS=OFF -DTHERMISTOR_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target thermistor-ad

# The program keeps its database in the working directory: a folder of its own, seeded with the
# sample database the first time, so that there is something to choose from at once.
mkdir -p run-data
[ -e run-data/remin ] || cp examples/database/* run-data/
cd run-data
exec "../$build/app/thermistor-ad"
