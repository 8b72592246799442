#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them for a while.
#   scripts/fuzz.sh [seconds] [target]     (defaults: 600, config)
# Targets: config (settings and record readers), config_manager (the store on a file).
# Findings land in build-fuzz-out/<target>/ (crash-*, the grown corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
target="${2:-config}"
build="${QUORVIK_FUZZ_BUILD_DIR:-build/fuzz}"

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVIK_BUILD_FUZZ=ON -DQUORVIK_BUILD_APP=OFF -DQUORVIK_BUILD_TESTS=OFF \
  -DQUORVIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "quorvik_${target}_fuzz"

out="build-fuzz-out/${target}"
mkdir -p "$out/corpus"
exec "$build/fuzz/quorvik_${target}_fuzz" "$out/corpus" "fuzz/corpus/${target}" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/" -print_final_stats=1
