#!/usr/bin/env bash
# Builds the game and the console optimised (build/release) and makes their Debian package,
# build/release/corvantis_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB)
