#!/usr/bin/env bash
# Runs one Windows program under Wine in the project's prefix (CTest's emulator,
# and the build-time tools); a test given a session by CTest runs in that session.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
if [[ "${CTEST_RESOURCE_GROUP_0_SESSION:-}" =~ ^id:([0-9]+), ]]; then
  source "$BUILD_DIR/sessions/${BASH_REMATCH[1]}.env"
fi
exec wine "$@"
