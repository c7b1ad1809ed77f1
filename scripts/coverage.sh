#!/usr/bin/env bash
# Runs every scenario of the repository once more with --coverage and prints
# how many of the menus' states the suite reaches. The report (JSON and a
# one-page HTML list of all states by family, unreached ones marked) lands in
# build/PRESET/coverage/.
#   scripts/coverage.sh [PRESET]     (default: default; the build must exist)
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-default}
cli=build/$preset/cli/kalvero-cli
if [ ! -x "$cli" ]; then
  echo "coverage.sh: no $cli; build the preset first (cmake --build --preset $preset)" >&2
  exit 2
fi
out=build/$preset/coverage
rm -rf "$out"
mkdir -p "$out"
report=$out/scenarios.json

# The same options the test suite runs each folder with.
run() {
  local file=$1
  shift
  "$cli" --scenario "$file" --coverage "$report" "$@" >"$out/last-run.txt" 2>&1 ||
    echo "coverage.sh: $file did not pass (see the test suite)" >&2
}
for file in scenarios/*.yaml; do run "$file"; done
for file in tests/cli/scenarios/*.yaml tests/menus/scenarios/*.yaml; do run "$file" --lang 0; done
for file in tests/menus/scenarios/*/*.yaml; do run "$file" --lang 0 --controller; done

grep '^Coverage:' "$out/last-run.txt" | sed 's/^Coverage:/Scenario suite coverage:/'
