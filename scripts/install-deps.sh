#!/usr/bin/env bash
# Installs the Debian packages that building and running the program needs, when any is missing.
# Usage: scripts/install-deps.sh [tests] [bench] [fuzz] [format]   (what else to install for)
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n fonts-arphic-uming)
for purpose in "$@"; do
    case "$purpose" in
    tests) packages+=(libgtest-dev libgmock-dev xvfb openbox xdotool) ;;
    bench) packages+=(libbenchmark-dev) ;;
    fuzz) packages+=(clang libclang-rt-dev) ;;
    format) packages+=(clang-format) ;;
    *) echo "install-deps.sh: unknown purpose: $purpose" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
