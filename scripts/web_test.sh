#!/usr/bin/env bash
# Builds the page (scripts/web.sh --build) and runs its tests in headless
# Chromium against kalvero-cli of the native build PRESET (default: default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

for tool in emcc chromium node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "Browser tests skipped: $tool is not installed (scripts/setup.sh installs emscripten and chromium)."
    exit 0
  fi
done

KALVERO_NATIVE_PRESET=$preset bash scripts/web.sh --build
KALVERO_CLI="$PWD/build/$preset/cli/kalvero-cli" node --test --test-concurrency=1 web/test/*.test.mjs
