#!/usr/bin/env bash
# Set-up, build, and start the program. Without a display it runs under a virtual X server
# with a window manager and a tray host, so the tray icon has somewhere to live.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"
BIN="${SKARBO_BUILD_DIR:-$ROOT/build}/bin/skarbo"
if [ -n "${DISPLAY:-}" ]; then
  exec "$BIN" "$@"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$ROOT/scripts/session.sh" "$BIN" "$@"
