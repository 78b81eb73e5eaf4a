#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60). Inputs that make a
# target fail are copied to fuzz/regressions/<target>/, where the test suite runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
status=0
for binary in "$build"/bin/fuzz_*; do
    name=$(basename "$binary"); name=${name#fuzz_}
    corpus="$build/corpus/$name"
    mkdir -p "$corpus" "fuzz/regressions/$name" "$build/crashes/$name"
    # Seeds: the shipped files and the inputs kept from earlier runs.
    cp -n data/*.txt data/*.col fuzz/regressions/"$name"/* "$corpus"/ 2>/dev/null || true
    log="$build/$name.log"
    if ! "$binary" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$build/crashes/$name/" "$corpus" >"$log" 2>&1; then
        status=1
    fi
    runs=$(grep -oE '#[0-9]+' "$log" | tail -1 | tr -d '#')
    found=$(ls "$build/crashes/$name" | wc -l)
    echo "$name: ${runs:-0} executions, $found failing inputs"
    cp -n "$build/crashes/$name"/* "fuzz/regressions/$name"/ 2>/dev/null || true
done
exit $status
