#!/usr/bin/env bash
# Builds everything and runs every test under Wine. With no DISPLAY it starts a virtual one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_display any "$0" "$@"
"$ROOT/scripts/build.sh"
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
