#!/usr/bin/env bash
# Installs the Debian packages the game needs: "game" for building and playing, "test" for the
# tests as well, "fuzz" for the fuzzers too. Installs nothing that is already there.
set -euo pipefail

game_packages=(build-essential cmake ninja-build qt6-base-dev qt6-image-formats-plugins
               libgl1-mesa-dev fonts-liberation)
test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dpkg-dev
               desktop-file-utils appstream)

fuzz_packages=(clang-14 libclang-rt-14-dev)

packages=("${game_packages[@]}")
case "${1:-game}" in
    test) packages+=("${test_packages[@]}") ;;
    fuzz) packages+=("${test_packages[@]}" "${fuzz_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
