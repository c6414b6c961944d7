#!/usr/bin/env bash
# Formats the sources by .clang-format; with --check, changes nothing and fails where one differs.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh format

mode=(-i)
[ "${1:-}" = "--check" ] && mode=(--dry-run --Werror)
find app bench calc examples store tests windows \( -name '*.cpp' -o -name '*.h' \) -exec clang-format "${mode[@]}" {} +
