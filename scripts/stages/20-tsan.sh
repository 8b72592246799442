#!/usr/bin/env bash
# The core tests (engine, hotkeys, detector included) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset tsan
cmake --build --preset tsan --target quorvik_core_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --preset tsan
