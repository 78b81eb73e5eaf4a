#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers (build/asan) and runs
# every test but the Debian package's. Qt and fontconfig keep caches until exit, so the preset
# turns leak detection off: leaks are not what this run looks for.
set -euo pipefail
exec "$(dirname "$0")/test.sh" asan
