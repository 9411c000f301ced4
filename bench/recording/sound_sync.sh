#!/bin/bash
# Sound against picture in recordings of the whole screen: a private X server and PulseAudio,
# a window that flashes white for 0.25 s every 2 s with a 2000 Hz beep played at each flash,
# and bench_sound_sync recording 12 s at 30 fps and reporting each beep's offset from its flash.
#
#   bench/recording/sound_sync.sh [build dir] [display number] [fixture] [runs] [sources]
#
# Fixtures:
#   mic     the microphone is a remapped source ("testmic", the default source) of the monitor
#           of "micsink"; a 400 Hz tone plays into "micsink" from before the start (ffmpeg,
#           100 ms buffer) and the beeps go into "micsink" too. Sources 2 and 3 by default.
#   system  the beeps play on the default output "sys" (system sound). Sources 1 and 3.
# The sound server suspends what nobody uses, as a desktop's default configuration has it: the
# microphone wakes when the recording opens it. Everything runs on CORES (default 6,7); each
# run is a fresh program instance. BENCH_ARGS go to bench_sound_sync (for example
# "--countdown 0"); BENCH replaces the benchmark (another build's).
set -euo pipefail

BUILD_DIR=${1:-build}
DISPLAY_NUMBER=${2:-51}
FIXTURE=${3:-mic}
RUNS=${4:-3}
CORES=${CORES:-6,7}
case "$FIXTURE" in
mic) SOURCES=${5:-"2 3"} BEEP_INTO=micsink ;;
system) SOURCES=${5:-"1 3"} BEEP_INTO=sys ;;
*) echo "unknown fixture $FIXTURE" >&2; exit 1 ;;
esac
BENCH=${BENCH:-$BUILD_DIR/bin/bench_sound_sync}
FLASH="$BUILD_DIR/tests/bin/skarbo_flash_beep"
[ -x "$BENCH" ] || { echo "no $BENCH" >&2; exit 1; }
[ -x "$FLASH" ] || { echo "no $FLASH" >&2; exit 1; }

WORK=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

taskset -c "$CORES" Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
    sleep 0.05
done
export DISPLAY=":$DISPLAY_NUMBER"

export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p -m700 "$XDG_RUNTIME_DIR"
cat >"$WORK/sync.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/native
load-module module-null-sink sink_name=sys rate=48000
load-module module-null-sink sink_name=micsink rate=48000
load-module module-remap-source master=micsink.monitor source_name=testmic
set-default-sink sys
set-default-source testmic
load-module module-suspend-on-idle
EOF
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/native"
taskset -c "$CORES" pulseaudio -n -F "$WORK/sync.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --log-level=error >"$WORK/pulse.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done

if [ "$FIXTURE" = mic ]; then
    taskset -c "$CORES" ffmpeg -nostdin -v error -re -f lavfi -i sine=frequency=400:sample_rate=48000 \
        -buffer_duration 100 -f pulse -device micsink tone >"$WORK/tone.log" 2>&1 &
    pids+=("$!")
fi
taskset -c "$CORES" "$FLASH" --rect 100,100,300,300 --period 2000 --buffer 20 --beep "$BEEP_INTO:2000" \
    >"$WORK/flash.log" 2>&1 &
pids+=("$!")
for _ in $(seq 200); do
    grep -q ready "$WORK/flash.log" && break
    sleep 0.1
done

RESULTS="$WORK/results"
: >"$RESULTS"
for run in $(seq "$RUNS"); do
    for source in $SOURCES; do
        echo "== fixture $FIXTURE, source $source, run $run, load average $(cut -d' ' -f1 /proc/loadavg)"
        out=$(taskset -c "$CORES" "$BENCH" --source "$source" --seconds 12 --window 100,100,300,300 --beep 2000 \
            ${BENCH_ARGS:-} 2>"$WORK/bench.log") || true
        echo "$out"
        median=$(sed -n 's/^beeps after their flashes: median \([-+0-9.]*\) s.*/\1/p' <<<"$out")
        echo "$source ${median:-none}" >>"$RESULTS"
    done
done
echo
for source in $SOURCES; do
    echo "source $source, median offset per run: $(awk -v s="$source" '$1 == s { printf "%s ", $2 }' "$RESULTS")"
done
