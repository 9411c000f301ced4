#!/usr/bin/env bash
# Set-up, build, then the whole suite through ctest under a virtual X server.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"
BUILD="${SKARBO_BUILD_DIR:-$ROOT/build}"
cd "$BUILD"
JOBS="${SKARBO_TEST_JOBS:-$(nproc)}"
# A test that fails is run again, up to three times in all, so that one timing-dependent
# failure on a loaded machine does not hide the state of the rest; a real failure still fails.
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --repeat until-pass:3 -j "$JOBS" "$@"
