#!/usr/bin/env bash
# Builds zembrot.exe and starts it under Wine. With no DISPLAY it starts a
# virtual one. Once the window is up and its clock painted it saves a screenshot
# and prints its path. When that takes longer than a minute (or the program
# ends first) it says what the screen showed, closes the program and exits with 1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_display any "$0" "$@"
"$ROOT/scripts/build.sh"

shot="${ZEMBROT_SCREENSHOT:-$ROOT/build/zembrot-screenshot.png}"
wine "$BUILD_DIR/zembrot.exe" &
pid=$!
wine "$BUILD_DIR/wait_painted.exe" "${ZEMBROT_WAIT_SECONDS:-60}" &
waiter=$!
status=0
while kill -0 "$waiter" 2>/dev/null; do
  if ! kill -0 "$pid" 2>/dev/null; then
    kill "$waiter" 2>/dev/null || true
    echo "run: zembrot.exe ended before its window painted" >&2
    status=1
    break
  fi
  sleep 0.2
done
[ $status -ne 0 ] || wait "$waiter" || status=$?
import -window root "$shot"
if [ $status -eq 0 ]; then
  echo "screenshot: $shot"
else
  echo "run: screenshot of the screen as it was: $shot" >&2
fi
if [ -n "${ZEMBROT_VIRTUAL_DISPLAY:-}" ] || [ $status -ne 0 ]; then
  # Nobody can see a virtual display, and a window that never painted is no use:
  # close the program again.
  kill "$pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
else
  wait "$pid" || true
fi
exit $status
