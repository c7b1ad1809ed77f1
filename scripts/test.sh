#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# In CI (CI=true) warnings are errors and the tests run a second time under
# AddressSanitizer + UndefinedBehaviorSanitizer, and every fuzz target runs
# for ten seconds (also with KALVERO_FUZZ=1).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

preset=default
if [ "${CI:-}" = "true" ]; then
  preset=ci
fi
jobs=$(nproc)

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
bash scripts/coverage.sh "$preset"

# The unit in the browser: built with emscripten, tested in headless Chromium.
bash scripts/web_test.sh "$preset"

if [ "${CI:-}" = "true" ] || [ "${KALVERO_SANITIZERS:-}" = "1" ]; then
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
fi

# A short run of every fuzz target on its corpus (Clang build, preset fuzz).
if [ "${CI:-}" = "true" ] || [ "${KALVERO_FUZZ:-}" = "1" ]; then
  bash scripts/fuzz.sh 10
fi
