#!/bin/bash
# The recorder's real path against ffmpeg's own X11 screen grab, in one run on one machine:
# an X server of 1920x1080 and both recorders pinned to the same two cores, moving full-screen
# content played by ffplay on other cores. For each recorder it reports the frames in the file
# against the schedule, the dropped count, the file's duration, and the CPU seconds of
# everything on those two cores over the recording, start to finished file: the recorder (or
# ffmpeg) with all its children, and the X server over the same time.
#
#   bench/recording/recording_vs_x11grab.sh [build dir] [display number] [seconds] [pairs]
#
# With several pairs the two run alternately (recorder, x11grab, recorder, x11grab...) and the
# medians close the report. Cores: RECORD_CORES (default 0,1) and CONTENT_CORES (default 2-7).
# COMPOSITOR, when set, is a compositing manager's command line (for example
# "picom --config /dev/null --backend xrender --shadow"), run on the content cores for both.
set -euo pipefail

BUILD_DIR=${1:-build}
DISPLAY_NUMBER=${2:-99}
SECONDS_TO_RECORD=${3:-10}
PAIRS=${4:-1}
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
loadavg() { cut -d' ' -f1-3 /proc/loadavg; }

taskset -c "$RECORD_CORES" Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
pids+=("$XVFB")
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
    sleep 0.05
done
export DISPLAY=":$DISPLAY_NUMBER"

if [ -n "${COMPOSITOR:-}" ]; then
    # shellcheck disable=SC2086
    taskset -c "$CONTENT_CORES" $COMPOSITOR >"$WORK/compositor.log" 2>&1 &
    pids+=("$!")
    sleep 2
    echo "compositor: $COMPOSITOR"
fi

SDL_AUDIODRIVER=dummy taskset -c "$CONTENT_CORES" ffplay -loglevel error -an -noborder -left 0 -top 0 -x 1920 -y 1080 \
    -f lavfi -i "testsrc2=size=1920x1080:rate=30" >"$WORK/ffplay.log" 2>&1 &
pids+=("$!")
sleep 2

# One line per run: kind frames scheduled dropped duration program_cpu x_cpu total load1
RESULTS="$WORK/results"
: >"$RESULTS"

run_recorder() {
    local load out
    load=$(loadavg)
    out=$(BENCH_XSERVER_PID=$XVFB taskset -c "$RECORD_CORES" "$BENCH" --external-content "$SECONDS_TO_RECORD" 2>"$WORK/bench.log")
    echo "== recorder (CaptureWorker, ScreenRecorder, EncodingWorker, ffmpeg), load average before: $load =="
    echo "$out"
    local frames scheduled dropped duration cpu xcpu
    frames=$(sed -n 's/^frames in the file: \([0-9]*\) of \([0-9]*\) scheduled$/\1/p' <<<"$out")
    scheduled=$(sed -n 's/^frames in the file: \([0-9]*\) of \([0-9]*\) scheduled$/\2/p' <<<"$out")
    dropped=$(sed -n 's/^frames dropped: \([0-9]*\)$/\1/p' <<<"$out")
    duration=$(sed -n 's/^file duration: \(.*\) s$/\1/p' <<<"$out")
    cpu=$(sed -n 's/^CPU: \([0-9.]*\) s over.*/\1/p' <<<"$out")
    xcpu=$(sed -n 's/^X server CPU in the same time: \([0-9.]*\) s;.*/\1/p' <<<"$out")
    echo "recorder $frames $scheduled $dropped $duration $cpu $xcpu $(echo "$cpu + $xcpu" | bc) ${load%% *}" >>"$RESULTS"
}

run_x11grab() {
    local load out x0 x1 xcpu cpu frames duration
    load=$(loadavg)
    echo "== ffmpeg -f x11grab with the same encoder options, load average before: $load =="
    out="$WORK/x11grab.mp4"
    x0=$(ticks_of "$XVFB")
    # ffmpeg's own user and system time (it has no children).
    /usr/bin/time -f "%U %S" -o "$WORK/x11grab.time" taskset -c "$RECORD_CORES" ffmpeg -loglevel error -f x11grab \
        -framerate 30 -video_size 1920x1080 -i "$DISPLAY" -t "$SECONDS_TO_RECORD" -vf "pad=ceil(iw/2)*2:ceil(ih/2)*2" \
        -c:v libx264 -preset ultrafast -crf 23 -pix_fmt yuv420p -tune zerolatency -threads 2 -y "$out"
    x1=$(ticks_of "$XVFB")
    cpu=$(awk '{ print $1 + $2 }' "$WORK/x11grab.time")
    xcpu=$(echo "scale=2; ($x1 - $x0) / $hz" | bc)
    frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 "$out")
    duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out")
    echo "frames in the file: $frames of $((SECONDS_TO_RECORD * 30)) scheduled"
    echo "file duration: $duration s"
    echo "CPU: ffmpeg $cpu s, X server $xcpu s, together $(echo "$cpu + $xcpu" | bc) s"
    echo "x11grab $frames $((SECONDS_TO_RECORD * 30)) 0 $duration $cpu $xcpu $(echo "$cpu + $xcpu" | bc) ${load%% *}" >>"$RESULTS"
}

for pair in $(seq "$PAIRS"); do
    echo "######## pair $pair of $PAIRS"
    run_recorder
    run_x11grab
done
echo "load average after: $(loadavg)"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo
echo "kind     frames/scheduled dropped duration program+children X-server together load1"
cat "$RESULTS"
echo
for kind in recorder x11grab; do
    printf '%-8s median: frames %s, duration %s s, CPU %s + X %s = %s s\n' "$kind" \
        "$(awk -v k=$kind '$1 == k { print $2 }' "$RESULTS" | median)" \
        "$(awk -v k=$kind '$1 == k { print $5 }' "$RESULTS" | median)" \
        "$(awk -v k=$kind '$1 == k { print $6 }' "$RESULTS" | median)" \
        "$(awk -v k=$kind '$1 == k { print $7 }' "$RESULTS" | median)" \
        "$(awk -v k=$kind '$1 == k { print $8 }' "$RESULTS" | median)"
done
rec=$(awk '$1 == "recorder" { print $8 }' "$RESULTS" | median)
ref=$(awk '$1 == "x11grab" { print $8 }' "$RESULTS" | median)
echo "ratio of the medians (recorder / x11grab, X server included): $(echo "scale=2; $rec / $ref" | bc)"
echo "ratio per pair: $(paste <(awk '$1 == "recorder" { print $8 }' "$RESULTS") <(awk '$1 == "x11grab" { print $8 }' "$RESULTS") | awk '{ printf "%.2f ", $1 / $2 }')"
