#!/usr/bin/env bash
# Builds everything and runs every test (build/test). With the name of another test preset
# (asan), builds and runs that one instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-test}
scripts/install-deps.sh test
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
