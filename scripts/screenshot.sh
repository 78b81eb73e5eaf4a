#!/usr/bin/env bash
# Starts the game under a virtual X display on a fresh configuration and saves the window as it
# first appears: docs/screenshot.png (docs/screenshot@2x.png at twice the scale).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target corvantis >/dev/null
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
cp build/release/bin/corvantis build/release/bin/*.{col,txt,ico,htm} "$app"/
mkdir -p docs
xvfb-run -a -s "-screen 0 1600x1600x24" "$app/corvantis" --screenshot "$PWD/docs/screenshot.png"
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 1600x1600x24" "$app/corvantis" --screenshot "$PWD/docs/screenshot@2x.png"
echo "docs/screenshot.png docs/screenshot@2x.png"
