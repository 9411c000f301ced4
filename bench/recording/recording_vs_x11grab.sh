#!/bin/bash
# The recorder's real path against ffmpeg's own X11 screen grab, in one run on one machine:
# an X server of 1920x1080 and both recorders pinned to the same two cores, moving full-screen
# content played by ffplay on other cores. For each recorder it reports the frames in the file
# against the schedule, the dropped count, the file's duration, and the CPU seconds of
# everything on those two cores (the X server, the recorder and its ffmpeg children).
#
#   bench/recording/recording_vs_x11grab.sh [build dir] [display number] [seconds]
#
# Cores: RECORD_CORES (default 0,1) and CONTENT_CORES (default 2-7).
set -euo pipefail

BUILD_DIR=${1:-build}
DISPLAY_NUMBER=${2:-99}
SECONDS_TO_RECORD=${3:-10}
RECORD_CORES=${RECORD_CORES:-0,1}
CONTENT_CORES=${CONTENT_CORES:-2-7}
BENCH="$BUILD_DIR/bin/bench_recording"
[ -x "$BENCH" ] || { echo "no $BENCH" >&2; exit 1; }

WORK=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

taskset -c "$RECORD_CORES" Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
pids+=("$XVFB")
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
    sleep 0.05
done
export DISPLAY=":$DISPLAY_NUMBER"

SDL_AUDIODRIVER=dummy taskset -c "$CONTENT_CORES" ffplay -loglevel error -an -noborder -left 0 -top 0 -x 1920 -y 1080 \
    -f lavfi -i "testsrc2=size=1920x1080:rate=30" >"$WORK/ffplay.log" 2>&1 &
pids+=("$!")
sleep 2

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== recorder (CaptureWorker, ScreenRecorder, EncodingWorker, ffmpeg) =="
BENCH_XSERVER_PID=$XVFB taskset -c "$RECORD_CORES" "$BENCH" --external-content "$SECONDS_TO_RECORD" 2>"$WORK/bench.log"

echo "== ffmpeg -f x11grab with the same encoder options =="
OUT="$WORK/x11grab.mp4"
x0=$(ticks_of "$XVFB")
TIMEFORMAT="ffmpeg CPU: %U s user + %S s system, %R s wall"
time taskset -c "$RECORD_CORES" ffmpeg -loglevel error -f x11grab -framerate 30 -video_size 1920x1080 -i "$DISPLAY" \
    -t "$SECONDS_TO_RECORD" -vf "pad=ceil(iw/2)*2:ceil(ih/2)*2" -c:v libx264 -preset ultrafast -crf 23 -pix_fmt yuv420p \
    -tune zerolatency -threads 2 -y "$OUT"
x1=$(ticks_of "$XVFB")
echo "X server CPU: $(echo "scale=2; ($x1 - $x0) / $hz" | bc) s"
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 "$OUT")
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$OUT")
echo "frames in the file: $frames of $((SECONDS_TO_RECORD * 30)) scheduled"
echo "file duration: $duration s"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
