#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers (build/asan) and runs
# every test but the Debian package's. Qt and fontconfig keep caches until exit, so the preset
# turns leak detection off: leaks are not what this run looks for.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
