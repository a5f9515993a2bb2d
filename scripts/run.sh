#!/usr/bin/env bash
# Builds zembrot.exe and starts it under Wine. With no DISPLAY it starts a
# virtual one. After a few seconds it saves a screenshot and prints its path.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [ -z "${DISPLAY:-}" ]; then
  "$ROOT/scripts/bootstrap.sh"
  exec xvfb-run -a -s "-screen 0 1024x768x24" env ZEMBROT_VIRTUAL_DISPLAY=1 "$0" "$@"
fi
"$ROOT/scripts/bootstrap.sh"
"$ROOT/scripts/build.sh"

if [ -n "${ZEMBROT_VIRTUAL_DISPLAY:-}" ]; then wine_x11_mode virtual; else wine_x11_mode real; fi
shot="${ZEMBROT_SCREENSHOT:-$ROOT/build/zembrot-screenshot.png}"
wine "$BUILD_DIR/zembrot.exe" &
pid=$!
sleep "${ZEMBROT_SHOT_DELAY:-5}"
import -window root "$shot"
echo "screenshot: $shot"
if [ -n "${ZEMBROT_VIRTUAL_DISPLAY:-}" ]; then
  # Nobody can see a virtual display: close the program again.
  kill "$pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
else
  wait "$pid" || true
fi
