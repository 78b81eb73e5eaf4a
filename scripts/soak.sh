#!/usr/bin/env bash
# The long soak: seeded automatic games on every shipped layout and on random positions, in the
# sanitizer build (build/soak) with the consistency check on. Prints games, plies and failures.
#   scripts/soak.sh [GAMES_PER_LAYOUT] [RANDOM_POSITIONS] [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh soak
cmake --preset soak >/dev/null
cmake --build --preset soak >/dev/null
build/soak/bin/corvantis_soak data "${1:-50}" "${2:-2000}" "${3:-1}"
