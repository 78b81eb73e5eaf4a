#!/usr/bin/env bash
# The game answers --help and --version and exits before it opens a window: no display is
# reachable here, so any attempt to open one fails.
#   command_line_test.sh GAME VERSION
set -euo pipefail
game="$1"
version="$2"
cases=(
    "--help|Usage: corvantis [OPTIONS]"
    "-h|Usage: corvantis [OPTIONS]"
    "--version|corvantis $version"
    "-platform xcb --version|corvantis $version"
)
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for entry in "${cases[@]}"; do
    args=${entry%%|*}
    expected=${entry#*|}
    # shellcheck disable=SC2086 # the arguments are words
    if ! out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" $args 2>"$err"); then
        echo "corvantis $args failed: $(cat "$err")"
        exit 1
    fi
    [[ ${out%%$'\n'*} == "$expected" ]] || { echo "corvantis $args printed: $out"; exit 1; }
    [[ ! -s $err ]] || { echo "corvantis $args wrote to standard error: $(cat "$err")"; exit 1; }
done
# The usage names every option the game takes.
usage=$("$game" --help)
for option in --help --version --screenshot --quit-after-paint -platform; do
    grep -q -- " $option" <<<"$usage" || { echo "the usage lacks $option"; exit 1; }
done
echo "corvantis answers --help and --version without a window"
