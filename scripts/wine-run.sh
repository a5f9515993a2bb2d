#!/usr/bin/env bash
# Runs one Windows program under Wine in the project's prefix (CTest's emulator,
# and the build-time tools).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
exec wine "$@"
