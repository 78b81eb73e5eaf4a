#!/usr/bin/env bash
# Runs the command written at the top of every recorded case and compares what the console
# prints with the recording, to the byte.
#   tests/cli/golden/check.sh CLI [PREFIX]   (only the cases whose names start with PREFIX)
set -uo pipefail
cli=$(realpath "$1")
prefix=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
source "$here/run_case.sh"

shopt -s nullglob
cases=(cases/"$prefix"*.txt)
if ((${#cases[@]} == 0)); then
    echo "no recorded cases match '$prefix' in $here/cases"
    exit 1
fi

failed=0
actual=$(mktemp)
for file in "${cases[@]}"; do
    header=$(head -n 1 "$file")
    read -r -a args <<<"${header#\$ corvantis-cli }"
    run_case "$cli" "$actual" "${args[@]}"
    if ! cmp -s "$file" "$actual"; then
        echo "differs from the recording: $file"
        diff -u "$file" "$actual" | head -n 40
        failed=1
    fi
done
rm -f "$actual"
exit $failed
