#!/usr/bin/env bash
# Starts the game under a virtual X display on a fresh configuration and saves the window as it
# first appears: docs/screenshot.png (docs/screenshot@2x.png at twice the scale), the window as
# it opens on an 800 x 600 screen (docs/window-800x600.png), and a 14 x 14 board with its grid
# letters (docs/board-14x14.png).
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
xvfb-run -a -s "-screen 0 800x600x24" "$app/corvantis" --screenshot "$PWD/docs/window-800x600.png"
# The crowded 14 x 14 layout with the grid letters on: the third number of the last line.
printf '%s\n' xp.col crowded14.txt player00.ico player10.ico home0.ico king0.ico \
    ' 32768  128  8421504  0 ' ' 0  1  1  0  0 ' > "$app/corvantis.cfg"
xvfb-run -a -s "-screen 0 1600x1600x24" "$app/corvantis" --screenshot "$PWD/docs/board-14x14.png"
echo "docs/screenshot.png docs/screenshot@2x.png docs/window-800x600.png docs/board-14x14.png"
