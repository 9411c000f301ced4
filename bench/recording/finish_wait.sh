#!/bin/bash
# The wait at the end of a long recording, as the user meets it: the whole program records the
# full 1920x1080 screen at 30 fps with system sound, and the record key (sent by xdotool) stops
# it; the report gives the time from that key to the "保存视频" window on the screen, the
# temporary folder's size at the stop, and whether the sound of the last minute is in step
# with the picture.
#
# The screen holds a window that flashes white for a quarter of a second every 2 s while the
# same process beeps (2000 Hz, 0.25 s) into the system sound output of a PulseAudio server of
# this run's own, whose default output is a null sink; in the file each beep should begin
# within 0.1 s of its flash.
#
#   bench/recording/finish_wait.sh [build dir] [display number] [seconds] [runs]
#
# Cores: RECORD_CORES (default 0,1) for the program and its ffmpeg runs, CONTENT_CORES (default
# 2-7) for the X server, the sound server and the flashing window. MOVING=1 plays moving
# full-screen content behind the window (ffplay), for a video of the size a busy screen gives.
# Each run starts the program afresh with a new profile; several runs close with the median wait.
set -euo pipefail

BUILD_DIR=$(realpath "${1:-build}")
DISPLAY_NUMBER=${2:-99}
SECONDS_TO_RECORD=${3:-60}
RUNS=${4:-1}
RECORD_CORES=${RECORD_CORES:-0,1}
CONTENT_CORES=${CONTENT_CORES:-2-7}
PROGRAM="$BUILD_DIR/bin/skarbo"
FIXTURE="$BUILD_DIR/tests/bin/skarbo_flash_beep"
[ -x "$FIXTURE" ] || FIXTURE=$(find "$BUILD_DIR" -name skarbo_flash_beep -type f -perm -u+x | head -n1)
[ -x "$PROGRAM" ] || { echo "no $PROGRAM" >&2; exit 1; }
[ -x "$FIXTURE" ] || { echo "no skarbo_flash_beep in $BUILD_DIR" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/finish_wait.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${PULSE_STARTED:-}" ] && pulseaudio --kill 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

now() { date +%s.%N; }

taskset -c "$CONTENT_CORES" Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
    sleep 0.05
done
export DISPLAY=":$DISPLAY_NUMBER"

# A sound server of this run's own, with a null sink as the default output.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p -m700 "$XDG_RUNTIME_DIR"
cat >"$WORK/pulse.pa" <<'EOF'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=sys
set-default-sink sys
EOF
taskset -c "$CONTENT_CORES" pulseaudio -n -F "$WORK/pulse.pa" --exit-idle-time=-1 --daemonize=yes \
    --log-target=file:"$WORK/pulse.log"
PULSE_STARTED=1
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.05
done

if [ -n "${MOVING:-}" ]; then
    # Full-screen moving content behind the flashing window, for a video of a realistic size.
    SDL_AUDIODRIVER=dummy taskset -c "$CONTENT_CORES" ffplay -loglevel error -an -noborder -left 0 -top 0 -x 1920 \
        -y 1080 -f lavfi -i "testsrc2=size=1920x1080:rate=30" >"$WORK/ffplay.log" 2>&1 &
    pids+=("$!")
    sleep 2
fi
taskset -c "$CONTENT_CORES" "$FIXTURE" --rect 200,200,400,300 --period 2000 --beep sys:2000 >"$WORK/fixture.log" 2>&1 &
pids+=("$!")
for _ in $(seq 200); do
    grep -q ready "$WORK/fixture.log" && break
    sleep 0.05
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Flash onsets (first white frame after a dark one) and beep onsets (end of a silence of the
# high-passed sound) in the file's last minute, and each flash against its nearest beep.
sync_report() {
    local file=$1 duration from
    duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
    from=$(echo "$duration - 60" | bc)
    (($(echo "$from < 0" | bc))) && from=0
    ffmpeg -nostdin -v error -ss "$from" -copyts -i "$file" -an -vf \
        "crop=360:240:220:220,signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=$WORK/yavg.txt" -f null -
    awk '/pts_time/ { split($3, a, ":"); t = a[2] } /YAVG/ { split($0, b, "="); white = b[2] > 128;
        if (white && !was && seen) print t; was = white; seen = 1 }' "$WORK/yavg.txt" >"$WORK/flashes.txt"
    ffmpeg -nostdin -v info -ss "$from" -copyts -i "$file" -vn -af "highpass=f=1500,silencedetect=noise=-30dB:d=0.1" \
        -f null - 2>&1 | sed -n 's/.*silence_end: \([0-9.]*\).*/\1/p' >"$WORK/beeps.txt"
    awk 'NR == FNR { beep[++n] = $1; next } {
            best = 1e9; for (i = 1; i <= n; ++i) { d = beep[i] - $1; if (d * d < best * best) best = d }
            printf "%.3f:%+.3f ", $1, best; if (best * best > 0.01) bad++; ++count }
         END { printf "\nflashes %d, beeps %d, beeps more than 0.1 s from their flash: %d\n", count, n, bad + 0 }' \
        "$WORK/beeps.txt" "$WORK/flashes.txt"
}

: >"$WORK/waits"
for run in $(seq "$RUNS"); do
    home="$WORK/home$run"
    mkdir -p "$home/config" "$home/data/Skarbo Team/Skarbo" "$home/cache" "$home/tmp"
    cat >"$home/data/Skarbo Team/Skarbo/config.json" <<'EOF'
{ "recorder": { "recordMode": 1, "frameRate": 30, "audioSource": 1, "videoQuality": 1, "outputFormat": 0,
                "preferHardwareEncoding": false, "showHotkeyHint": false } }
EOF
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
        TMPDIR="$home/tmp" taskset -c "$RECORD_CORES" "$PROGRAM" >"$WORK/program$run.log" 2>&1 &
    program=$!
    pids+=("$program")
    sleep 5
    echo "######## run $run of $RUNS: $SECONDS_TO_RECORD s, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    xdotool key F3
    # The countdown takes 3 s; the recording runs from its end.
    sleep "$((SECONDS_TO_RECORD + 3))"
    tempsize=$( (du -sm "$home/tmp" 2>/dev/null || true) | cut -f1)
    start=$(now)
    xdotool key F3
    found=""
    for _ in $(seq 12000); do
        if xdotool search --onlyvisible --name '^保存视频$' >/dev/null 2>&1; then
            found=$(now)
            break
        fi
        sleep 0.02
    done
    if [ -z "$found" ]; then
        echo "no 保存视频 window within 240 s"
        tail -20 "$WORK/program$run.log"
    else
        wait_s=$(echo "$found - $start" | bc)
        echo "record key to 保存视频 on screen: $wait_s s (temporary folder at the stop: $tempsize MB)"
        echo "$wait_s" >>"$WORK/waits"
        file=$(find "$home/tmp" -name 'Skarbo_temp*' -type f | head -n1)
        if [ -n "$file" ]; then
            echo "file: $(ffprobe -v error -show_entries format=duration:stream=codec_name,nb_frames -of compact=p=0 "$file" | tr '\n' ' ')"
            sync_report "$file"
        fi
    fi
    # The steps of the stop as the program logged them, with their times.
    find "$home" "$WORK/program$run.log" -type f \( -name '*.log' -o -name '*.txt' \) -print0 2>/dev/null |
        xargs -0 cat 2>/dev/null | grep -a '^\[20' | sort -s -k1,2 |
        sed -n '/Stopping: frames/,$p' | grep -a -E 'ScreenRecorder|FollowingSoundEncoder|MainWindow' | cut -c1-170 | head -30 || true
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    rm -rf "$home"
done
echo "median wait over $(wc -l <"$WORK/waits") runs: $(median <"$WORK/waits") s"
