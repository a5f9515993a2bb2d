#!/usr/bin/env bash
# Configures (once) and builds everything: the program, its tools, tests and benchmarks.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$ROOT"
[ -f "$BUILD_DIR/CMakeCache.txt" ] || cmake --preset wine -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" "$@"
