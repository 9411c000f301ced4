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
# A retry is never silent: the end of the output lists every test that needed more than one run.
LOG="$BUILD/Testing/suite-output.log"
mkdir -p "$(dirname "$LOG")"
set +e
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --repeat until-pass:3 -j "$JOBS" "$@" 2>&1 | tee "$LOG"
status=${PIPESTATUS[0]}
set -e
RETRIED="$("$ROOT/scripts/retried-tests.sh" "$LOG")"
if [ -n "$RETRIED" ]; then
  echo
  echo "Tests that needed more than one run:"
  echo "$RETRIED"
else
  echo "No test needed more than one run."
fi
exit "$status"
