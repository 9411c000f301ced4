#!/usr/bin/env bash
# Runs inside xvfb-run: a window manager and a tray host, then the given program.
set -u
openbox >/dev/null 2>&1 &
WM=$!
sleep 0.5
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
TRAY=$!
sleep 0.5
"$@"
rc=$?
kill "$TRAY" "$WM" 2>/dev/null
exit $rc
