#!/usr/bin/env bash
# The long soak: seeded automatic games on every shipped layout and on random positions, in the
# sanitizer build with the consistency check on. Prints games, plies and failures.
#   scripts/soak.sh [GAMES_PER_LAYOUT] [RANDOM_POSITIONS] [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANTIS_SANITIZE=ON \
      -DCORVANTIS_BUILD_UI=OFF -DCORVANTIS_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan --target corvantis_soak >/dev/null
build/asan/bin/corvantis_soak data "${1:-50}" "${2:-2000}" "${3:-1}"
