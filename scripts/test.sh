#!/usr/bin/env bash
# Builds everything and runs every test under Wine. With no DISPLAY it starts a virtual one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_display any "$0" "$@"
"$ROOT/scripts/build.sh"
# One Wine session for the whole run, its own processes (services, the desktop)
# started here rather than inside a suite: otherwise each suite waits for them to
# end with it, since they hold its output open, and the next starts them again.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure "$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
