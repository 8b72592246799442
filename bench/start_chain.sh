#!/usr/bin/env bash
# Where a start's time goes: bench/peer_bench.sh's Quorvik rounds (no xdotool
# row) under a system-wide record of the scheduler's wake-ups and switches
# (cheap: no system call is traced, so the record barely slows the chain),
# then bench/start_chain.py splits every start into its hops: X server, our
# hook thread, the UI thread, the worker, the X server again, the recorder.
# PEER_BENCH_SOUND and PEER_BENCH_WINDOW are passed on. Needs perf and the
# right to record every CPU (root, or perf_event_paranoid <= -1).
#   bash bench/start_chain.sh [build folder] [toggles]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
toggles="${2:-40}"
command -v perf >/dev/null || { echo "start_chain: perf is missing" >&2; exit 1; }
record="$(mktemp -d)"
trap 'rm -rf "$record"' EXIT
perf record -a -q -e sched:sched_wakeup,sched:sched_switch -o "$record/sched.data" \
  >/dev/null 2>&1 &
perf_pid=$!
sleep 1
PEER_BENCH_PEER=0 bash bench/peer_bench.sh "$build" 20 10 "$toggles" 0 | grep -v '^|--' || true
kill -INT "$perf_pid"
wait "$perf_pid" || true
perf script -i "$record/sched.data" -F comm,tid,cpu,time,event,trace 2>/dev/null |
  python3 bench/start_chain.py
