#!/usr/bin/env bash
# Measures the whole program under Xvfb: the time from
# exec to the window being mapped, the CPU it takes over 60 s of idling with
# the window open, and its resident memory. Prints figures; asserts nothing.
#   bash bench/app_bench.sh [build folder] [idle seconds]
# Runs a copy of the program in a scratch folder, so that it starts from the
# built-in profiles and leaves no settings behind.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
idle="${2:-60}"

cmake --build "$build" --target quorvik >/dev/null
scratch="$(mktemp -d)"
cp "$build/quorvik" "$scratch/quorvik"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 1" INT TERM

# A display number of the server's choosing, so that parallel runs never meet.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$scratch/display" \
  >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
# No window manager: the small ones at hand (matchbox) maximise every window to
# the screen, which would measure a 1920x1080 backing store instead of the
# window's own 800x700.
sleep 0.5

# Warm the file cache once, so that the figure is the program's, not the disk's.
"$scratch/quorvik" >/dev/null 2>&1 & warm=$!
xdotool search --sync --onlyvisible --name '^Quorvik$' >/dev/null
kill -TERM "$warm"; wait "$warm" 2>/dev/null || true
rm -f "$scratch/config.json"

# xdotool's own --sync polls only every 500 ms; poll every 5 ms instead.
wait_for_window() {
  until xdotool search --onlyvisible --name '^Quorvik$' >/dev/null 2>&1; do sleep 0.005; done
}
start_ns=$(date +%s%N)
"$scratch/quorvik" >/dev/null 2>&1 & app=$!; pids+=($app)
wait_for_window
shown_ns=$(date +%s%N)
echo "start-up to window shown: $(( (shown_ns - start_ns) / 1000000 )) ms"

sleep 2  # let the first paint and the listeners settle
# CPU time of every thread in nanoseconds (schedstat), finer than clock ticks,
# one line per thread. A thread that ends in between (Qt's pooled threads do)
# would take its whole time out of a plain sum: compare thread by thread.
cpu_by_thread() {
  for f in /proc/"$app"/task/*/schedstat; do
    read -r run _ <"$f" 2>/dev/null && echo "$(basename "$(dirname "$f")") $run"
  done
}
cpu_by_thread >"$scratch/cpu0"; t0=$(date +%s%N)
sleep "$idle"
cpu_by_thread >"$scratch/cpu1"; t1=$(date +%s%N)
c=$(awk 'NR == FNR { before[$1] = $2; next } { s += $2 - ($1 in before ? before[$1] : 0) }
         END { print s + 0 }' "$scratch/cpu0" "$scratch/cpu1")
awk -v c="$c" -v ns="$(( t1 - t0 ))" \
  'BEGIN { printf "CPU while idle over %.0f s: %.3f %% of one core (%.1f ms)\n", ns/1e9, 100*c/ns, c/1e6 }'
awk '/VmRSS|VmHWM/ { printf "%s %.1f MB\n", $1, $2/1024 }' "/proc/$app/status"

kill -TERM "$app"; wait "$app" 2>/dev/null || true
test -s "$scratch/config.json" && echo "settings written at SIGTERM: yes" || echo "settings written at SIGTERM: NO"
