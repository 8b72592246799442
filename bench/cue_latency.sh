#!/usr/bin/env bash
# Start and stop latency of a toggle with the sound cues off, on with a sound
# server, and on with none to reach: the same private session each time
# (bench/peer_bench.sh), many short rounds, so that each round is one toggle
# on and one off. A press after the stop shows as a stop latency above the
# delay. Asserts nothing; run it on an idle machine.
#   bash bench/cue_latency.sh [build folder] [toggles]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
toggles="${2:-30}"
for sound in off server none; do
  PEER_BENCH_SOUND=$sound PEER_BENCH_PEER=0 bash bench/peer_bench.sh "$build" 20 10 "$toggles" 2
done
