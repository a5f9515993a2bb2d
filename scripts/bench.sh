#!/usr/bin/env bash
# Builds everything and runs the benchmarks under Wine, always on a virtual
# display of their own: a desktop's window manager and compositor would change
# the figures.
#   bench.sh                     every benchmark in bench/, with its defaults
#   bench.sh NAME [OPTIONS...]   one of them, e.g. bench.sh cpu_bench --seconds 30
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
on_display virtual "$0" "$@"
"$ROOT/scripts/build.sh"
status=0
run() {
  echo "== $*"
  wine "$BUILD_DIR/$1.exe" "${@:2}" || status=$?
}
if [ $# -gt 0 ]; then
  run "$@"
else
  for src in "$ROOT"/bench/*.cpp; do
    name=$(basename "$src" .cpp)
    case $name in bare_*) ;; *) run "$name" ;; esac
  done
fi
wineserver -k 2>/dev/null || true
exit $status
