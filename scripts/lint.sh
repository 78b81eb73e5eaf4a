#!/usr/bin/env bash
# Checks the sources as the project writes them: clang-format's layout (.clang-format) on every
# C++ file, and clang-tidy's checks (.clang-tidy) on the engine and the console, JOBS files at a
# time (default 2). Needs no build: the lint preset's configure writes the compile commands.
#   scripts/lint.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-2}
scripts/install-deps.sh lint

mapfile -t sources < <(find app bench cli engine files fuzz packaging tests tools ui \
                            -name '*.cpp' -o -name '*.h' | sort)
if ! clang-format-14 --dry-run --Werror "${sources[@]}"; then
    echo "lint: the files above are not as clang-format-14 -i would write them"
    exit 1
fi

cmake --preset lint >/dev/null
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
# One file a process, its report kept apart so that parallel reports do not interleave.
find engine cli -name '*.cpp' | sort | xargs -P "$jobs" -I{} sh -c '
    out="$1/$(echo "$2" | tr / _).txt"
    clang-tidy-14 -p build/lint --quiet --warnings-as-errors="*" "$2" >"$out" 2>&1 ||
        { cat "$out"; exit 255; }' sh "$log" {} ||
    { echo "lint: clang-tidy found the faults above"; exit 1; }
echo "lint: ${#sources[@]} files formatted, the engine and the console clang-tidy clean"
