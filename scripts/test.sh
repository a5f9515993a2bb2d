#!/usr/bin/env bash
# Builds everything and runs every test under Wine. With no DISPLAY it starts a virtual one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ -z "${DISPLAY:-}" ]; then
  "$ROOT/scripts/bootstrap.sh"
  exec xvfb-run -a -s "-screen 0 1024x768x24" env ZEMBROT_VIRTUAL_DISPLAY=1 "$0" "$@"
fi
"$ROOT/scripts/bootstrap.sh"
if [ -n "${ZEMBROT_VIRTUAL_DISPLAY:-}" ]; then wine_x11_mode virtual; else wine_x11_mode real; fi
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
