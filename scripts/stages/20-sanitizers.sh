#!/usr/bin/env bash
# The core tests (engine, hotkeys, detector, store included) under the
# sanitizers: ThreadSanitizer for the threads, then AddressSanitizer with
# UndefinedBehaviorSanitizer for memory and undefined behaviour. Each build
# compiles only the core and its tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset tsan
cmake --build --preset tsan --target quorvik_core_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --preset tsan

cmake --preset asan
cmake --build --preset asan --target quorvik_core_tests
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --preset asan
