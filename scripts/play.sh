#!/usr/bin/env bash
# Builds the game and the console (build/release) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh game
cmake --preset release >/dev/null
cmake --build --preset release --target corvantis corvantis-cli
exec build/release/bin/corvantis "$@"
