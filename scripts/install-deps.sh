#!/usr/bin/env bash
# Installs the Debian packages one stage needs, on a machine that may have none of them yet:
#   game  build and play (the default)
#   test  every test, the Debian package and the screenshots as well
#   soak  the sanitizer build of the long soak
#   fuzz  the fuzz targets
#   lint  the format and static checks of the sources
#   package  the release build and its Debian package
# Installs nothing that is already there. Without root and without sudo it names the missing
# packages in one line and stops before apt-get runs.
set -euo pipefail

build_packages=(build-essential cmake ninja-build)
# The window asks for Arial and Courier New; fonts-liberation has their metric twins, which the
# program names itself. DejaVu is the proportional face the system falls back to.
game_packages=("${build_packages[@]}" qt6-base-dev qt6-image-formats-plugins libgl1-mesa-dev
               fonts-liberation fonts-dejavu-core)
gtest_packages=(googletest libgtest-dev libgmock-dev)
# xvfb and xauth for the screenshots and the window's class (x11-utils reads it); file and
# dpkg-dev for the Debian package; the validators, groff and lintian check what it installs.
test_packages=("${game_packages[@]}" "${gtest_packages[@]}" libbenchmark-dev xvfb xauth x11-utils
               file dpkg-dev desktop-file-utils appstream groff-base lintian)
soak_packages=("${build_packages[@]}" "${gtest_packages[@]}")
fuzz_packages=("${build_packages[@]}" clang-14 libclang-rt-14-dev)
lint_packages=("${build_packages[@]}" clang-format-14 clang-tidy-14)
# cpack reads the binaries with file and lists their libraries with dpkg-shlibdeps.
package_packages=("${game_packages[@]}" file dpkg-dev)

case "${1:-game}" in
    game) packages=("${game_packages[@]}") ;;
    test) packages=("${test_packages[@]}") ;;
    soak) packages=("${soak_packages[@]}") ;;
    fuzz) packages=("${fuzz_packages[@]}") ;;
    lint) packages=("${lint_packages[@]}") ;;
    package) packages=("${package_packages[@]}") ;;
    *)
        echo "usage: scripts/install-deps.sh [game|test|soak|fuzz|lint|package]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Needs root or sudo to install; as root run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
