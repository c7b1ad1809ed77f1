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

# The same options the test suite runs each folder with, each folder as a
# suite of its own (in parallel, one unit per scenario).
run() {
  "$cli" --coverage "$report" "$@" >"$out/last-run.txt" 2>&1 ||
    echo "coverage.sh: not every scenario of $* passed (see the test suite)" >&2
}
run --scenario scenarios
run --scenario tests/cli/scenarios tests/menus/scenarios/*.yaml --lang 0
run --scenario tests/menus/scenarios/*/ --lang 0 --controller

grep '^Coverage:' "$out/last-run.txt" | sed 's/^Coverage:/Scenario suite coverage:/'
