#!/usr/bin/env bash
# The game answers --help and --version and exits before it opens a window: no display is
# reachable here, so any attempt to open one fails. It refuses what it cannot read.
#   command_line_test.sh GAME VERSION
set -euo pipefail
game="$1"
version="$2"
cases=(
    "--help|Usage: corvantis [OPTIONS]"
    "-h|Usage: corvantis [OPTIONS]"
    "--version|corvantis $version"
    "--bogus --help|Usage: corvantis [OPTIONS]"
    "-platform xcb --version|corvantis $version"
)
err=$(mktemp)
home=$(mktemp -d)
trap 'rm -f "$err"; rm -rf "$home"' EXIT
# Qt's own folder for the runs that make the application object, so that it has nothing to say.
mkdir -m 700 "$home/run"
export XDG_RUNTIME_DIR=$home/run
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
# A command line the game cannot read is refused before the window opens: the fault and the
# usage on standard error, status 2. Qt's own options stay the game's to take.
refused=(
    "--bogus|corvantis: unknown option: --bogus"
    "-x|corvantis: unknown option: -x"
    "layout.txt|corvantis: unexpected argument: layout.txt"
    "--screenshot|corvantis: missing value for --screenshot"
    "-platform offscreen --bogus|corvantis: unknown option: --bogus"
)
for entry in "${refused[@]}"; do
    args=${entry%%|*}
    expected=${entry#*|}
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    out=$(QT_QPA_PLATFORM=offscreen timeout 30 "$game" $args 2>"$err") || status=$?
    [[ $status -eq 2 ]] || { echo "corvantis $args: exit status $status, expected 2"; exit 1; }
    [[ -z $out ]] || { echo "corvantis $args printed: $out"; exit 1; }
    [[ $(head -n 1 "$err") == "$expected" ]] || { echo "corvantis $args said: $(cat "$err")"; exit 1; }
    grep -q "^Usage: corvantis \[OPTIONS\]" "$err" || { echo "corvantis $args: no usage"; exit 1; }
done
if ! HOME=$home XDG_CONFIG_HOME="" timeout 30 "$game" -platform offscreen --quit-after-paint 2>"$err"; then
    echo "corvantis -platform offscreen --quit-after-paint failed: $(cat "$err")"
    exit 1
fi
# The usage names every option the game takes.
usage=$("$game" --help)
for option in -h --help --version --screenshot --quit-after-paint -platform; do
    grep -q -- " $option" <<<"$usage" || { echo "the usage lacks $option"; exit 1; }
done
echo "corvantis answers --help and --version without a window"
