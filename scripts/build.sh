#!/usr/bin/env bash
# Configures (once) and builds everything: the program, its tools, tests and benchmarks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$ROOT"
[ -f "$BUILD_DIR/CMakeCache.txt" ] || cmake --preset wine >/dev/null
cmake --build --preset wine
