#!/usr/bin/env bash
# Quorvik against xdotool, one after the other in one run, on a private Xvfb
# with a window manager and a recording window (bench/peer_recorder.cpp).
# Prints one table: interval median and its error against the delay, p99
# spread (p99 interval - median), CPU per press of the whole process, idle CPU
# (Quorvik's window open, not repeating), start latency (toggle key sent /
# xdotool exec -> first key in the window) and stop latency (toggle key sent ->
# last key event in the window). Asserts nothing.
#   bash bench/peer_bench.sh [build folder] [delay ms] [presses per round] [rounds] [idle s]
# QUORVIK_BIN=<path> measures that executable instead of the build folder's.
# PEER_BENCH_PERF=<file> records a perf profile of Quorvik (all its threads,
# user space and kernel, call graphs) while it repeats, for `perf report -i
# <file>`; PEER_BENCH_PERF_CALLS=dwarf unwinds by debug information (our
# build keeps no frame pointers), at a higher cost while recording; =none
# records no call graphs.
# PEER_BENCH_PERF_EVENTS=<list> records those events instead of CPU samples,
# e.g. syscalls and scheduler switches to follow one toggle through the
# threads with `perf script`.
# PEER_BENCH_SYSCALLS=<file> writes `perf trace -s` (system calls per thread,
# with counts and times) of the same stretch into <file>.
# PEER_BENCH_SOUND=off|none|server: the sound cues off; on with no sound
# server to reach; on with a private PulseAudio server playing into a null
# sink. Unset: cues on, and whatever server the environment offers.
# PEER_BENCH_PEER=0 leaves out the xdotool row.
# PEER_BENCH_WINDOW=hidden unmaps Quorvik's window before the rounds.
# The machine may be shared: compare the two rows of one run, not runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
delay="${2:-20}"
presses="${3:-250}"
rounds="${4:-8}"
idle="${5:-20}"

app_bin="${QUORVIK_BIN:-$build/quorvik}"
if [ -z "${QUORVIK_BIN:-}" ]; then
  cmake --build "$build" --target quorvik peer_recorder >/dev/null
else
  cmake --build "$build" --target peer_recorder >/dev/null
fi
command -v xdotool >/dev/null || { echo "peer_bench: xdotool is missing" >&2; exit 1; }

scratch="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 1" INT TERM

# A display number of the server's choosing, so that parallel runs never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$scratch/display" \
  >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 & pids+=($!)
sleep 0.5

# A development run keeps its settings beside the executable; a private
# runtime folder keeps it apart from any other Quorvik of this user.
mkdir -m 700 "$scratch/app" "$scratch/run"
cp "$app_bin" "$scratch/app/quorvik"
sound="${PEER_BENCH_SOUND:-}"
cues=true
[ "$sound" = off ] && cues=false
case "$sound" in
  none) export PULSE_SERVER="unix:$scratch/no-sound-server" ;;
  server)
    command -v pulseaudio >/dev/null || { echo "peer_bench: pulseaudio is missing" >&2; exit 1; }
    export PULSE_SERVER="unix:$scratch/pulse.sock"
    unset PULSE_SINK DBUS_SESSION_BUS_ADDRESS
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
      --disallow-module-loading -L "module-null-sink sink_name=cues rate=44100 channels=1" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$scratch/pulse.sock" \
      >"$scratch/pulse.log" 2>&1 & pids+=($!)
    for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
    pactl info >/dev/null 2>&1 || { cat "$scratch/pulse.log" >&2; exit 1; }
    ;;
esac

cat >"$scratch/app/config.json" <<EOF
{
  "sound_cues": $cues,
  "current_config": null,
  "active_profile": "Bench",
  "profiles": [
    {
      "name": "Bench",
      "config": {
        "key_slots": [{"key": "a", "delay_ms": null}],
        "spam_spacebar": false,
        "spam_left_click": false,
        "spam_right_click": false,
        "delay_ms": $delay,
        "toggle_key_name": "F6",
        "toggle_key_code": null,
        "hold_key_name": null,
        "hold_key_enabled": false,
        "focus_hold_key_name": null,
        "focus_hold_enabled": false,
        "right_click_hold_key_name": null,
        "right_click_hold_enabled": false,
        "target_windows": ["Peer Bench Game"],
        "pause_on_focus_loss": true,
        "humanize_timing": false,
        "timing_variance": 0.35
      },
      "is_default": false
    }
  ]
}
EOF

XDG_RUNTIME_DIR="$scratch/run" "$scratch/app/quorvik" >"$scratch/app.log" 2>&1 & app=$!
pids+=($app)
until xdotool search --onlyvisible --name '^Quorvik$' >/dev/null 2>&1; do
  kill -0 "$app" 2>/dev/null || { cat "$scratch/app.log" >&2; exit 1; }
  sleep 0.05
done
sleep 1  # first paint, listeners
if [ "${PEER_BENCH_WINDOW:-}" = hidden ]; then
  # No window to repaint on a state change: what the repaint costs the start.
  xdotool search --onlyvisible --name '^Quorvik$' windowunmap --sync
fi

echo "delay $delay ms, $presses presses x $rounds rounds, idle over $idle s, sound ${sound:-as found}; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/peer_recorder" header
watchers=()
if [ -n "${PEER_BENCH_PERF:-}" ]; then
  calls="-g"
  [ "${PEER_BENCH_PERF_CALLS:-}" = dwarf ] && calls="--call-graph=dwarf,16384"
  [ "${PEER_BENCH_PERF_CALLS:-}" = none ] && calls=""
  perf record -q $calls -e "${PEER_BENCH_PERF_EVENTS:-cpu-clock}" -o "$PEER_BENCH_PERF" -p "$app" >/dev/null 2>&1 &
  watchers+=($!); pids+=($!)
fi
if [ -n "${PEER_BENCH_SYSCALLS:-}" ]; then
  perf trace -s -o "$PEER_BENCH_SYSCALLS" -p "$app" >/dev/null 2>&1 & watchers+=($!); pids+=($!)
fi
"$build/bench/peer_recorder" quorvik "$app" "$delay" "$presses" "$rounds" "$idle"
for w in "${watchers[@]}"; do kill -INT "$w" 2>/dev/null || true; done
for w in "${watchers[@]}"; do wait "$w" 2>/dev/null || true; done
if [ "${PEER_BENCH_PEER:-1}" != 0 ]; then
  "$build/bench/peer_recorder" xdotool "$delay" "$presses" "$rounds"
fi
