#!/usr/bin/env bash
# Native build (default preset) and its test suites: core, app, x11.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default
cmake --build --preset default
ctest --preset default
