#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each, one after the other, for SECONDS (default 60)
# with WORKERS processes (default 1), or until RUNS executions when RUNS is set. Prints each
# target's executions, coverage and time. Every input that makes a target fail is kept in
# fuzz/regressions/<target>/, where the test suite runs it.
#   [RUNS=N] scripts/fuzz.sh [SECONDS] [WORKERS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
workers="${2:-1}"
shift $(( $# > 2 ? 2 : $# ))
build=build/fuzz
scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
# The build takes no more processes than the run may.
cmake --build --preset fuzz -j "$workers" >/dev/null
if [[ $# -gt 0 ]]; then
    binaries=(); for t in "$@"; do binaries+=("$build/bin/fuzz_$t"); done
else
    binaries=("$build"/bin/fuzz_*)
fi
status=0
for binary in "${binaries[@]}"; do
    name=$(basename "$binary"); name=${name#fuzz_}
    corpus="$build/corpus/$name"
    crashes="$build/crashes/$name"
    rm -rf "$crashes"
    mkdir -p "$corpus" "fuzz/regressions/$name" "$crashes"
    # Seeds: the shipped files, a few inputs written for the target and the inputs kept from
    # earlier runs.
    cp -n data/*.txt data/*.col fuzz/seeds/"$name"/* fuzz/regressions/"$name"/* "$corpus"/ \
        2>/dev/null || true
    log="$build/$name.log"
    # The targets that start from a position take short inputs (a compact position and a few
    # operations or steps): they run several times as fast and reach as far.
    case $name in
        rankings) max_len=32 ;;
        game_operations) max_len=32 ;;
        play_steps) max_len=128 ;;
        *) max_len=65536 ;;
    esac
    options=(-max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048
             -artifact_prefix="$crashes/" -print_final_stats=1)
    if [[ -f fuzz/$name.dict ]]; then options+=(-dict="fuzz/$name.dict"); fi
    if [[ -n "${RUNS:-}" ]]; then options+=(-runs="$RUNS"); fi
    # Several workers share one corpus; a failing input is kept and the others go on.
    if [[ "$workers" -gt 1 ]]; then
        options+=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    start=$SECONDS
    "$binary" "${options[@]}" "$corpus" >"$log" 2>&1 || true
    took=$((SECONDS - start))
    # The last progress line: "#EXECUTIONS ... cov: EDGES ft: FEATURES ..."
    last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
    runs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
    cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$last")
    ft=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$last")
    found=$(find "$crashes" -type f | wc -l)
    echo "$name: ${runs:-0} executions in ${took} s, cov ${cov:-0}, ft ${ft:-0}, $found failing inputs"
    if [[ "$found" -gt 0 ]]; then
        status=1
        cp -n "$crashes"/* "fuzz/regressions/$name"/
    fi
done
exit $status
