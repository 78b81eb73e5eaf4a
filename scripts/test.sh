#!/usr/bin/env bash
# Builds everything and runs every test (build/test).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
