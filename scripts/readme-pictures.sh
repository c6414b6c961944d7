#!/usr/bin/env bash
# Makes the README's pictures of the three windows again: the window test on the sample database
# grabs them offscreen, and they are copied to docs/pictures/.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh tests

build=build/pictures
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTHERMISTOR_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target sample_database_test >"$build/build.log" 2>&1 \
    || { tail -n 40 "$build/build.log"; exit 1; }
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ctest --test-dir "$build" -R '^sample_database_test$' --output-on-failure

mkdir -p docs/pictures
for name in start-window calculator entry-window; do
    cp "$build/tests/windows/window-grabs/readme-$name.png" "docs/pictures/$name.png"
done
echo "pictures written to docs/pictures/"
