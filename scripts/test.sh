#!/usr/bin/env bash
# Builds everything and runs every test under Wine, the suites side by side, each
# in a Wine session of its own on a virtual display of its own.
# ZEMBROT_TEST_SESSIONS sets how many sessions (1 runs the suites one by one).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/sessions.sh"
"$ROOT/scripts/bootstrap.sh"
"$ROOT/scripts/build.sh"
sessions=${ZEMBROT_TEST_SESSIONS:-6}
trap sessions_stop EXIT
sessions_start "$sessions"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$sessions" \
  --resource-spec-file "$SESSIONS_RUN/resources.json" "$@"
