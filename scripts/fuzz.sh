#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: Clang, ASan + UBSan) and runs
# each for SECONDS (default 60) on its corpus, one after the other.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 300 fuzz_po_reader
# The seeds in tests/fuzz/corpus/TARGET/ are copied into
# build/fuzz/runs/TARGET/corpus, where the inputs found stay for the next
# run; the latest run's findings land in build/fuzz/runs/TARGET/findings.
# Exits non-zero when a target found something.
#
# The runs keep no allocation stacks: recording them took more than half the
# time of the targets that parse with yaml-cpp. A finding's report then
# lacks where the memory was allocated; run the target on the finding with
# ASAN_OPTIONS=malloc_context_size=30 to see it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
seeds=tests/fuzz/corpus
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for dir in "$seeds"/*/; do targets+=("$(basename "$dir")"); done
fi
for target in "${targets[@]}"; do
  if [ ! -d "$seeds/$target" ]; then
    echo "fuzz.sh: no target $target (targets: $(ls "$seeds" | tr '\n' ' '))" >&2
    exit 2
  fi
done

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# The value of a libFuzzer final statistic from a log.
stat() { sed -n "s/^stat::$1: *//p" "$2" | tail -n 1; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
found=()
printf '\n%-22s %12s %9s %8s  %s\n' target executions exec/s corpus result
for target in "${targets[@]}"; do
  run=build/fuzz/runs/$target
  rm -rf "$run/findings"  # the findings of the latest run only
  mkdir -p "$run/corpus" "$run/findings"
  cp -n "$seeds/$target"/* "$run/corpus/"
  # One process on one thread: the machine is shared with the builds of others.
  status=0
  "build/fuzz/tests/fuzz/$target" "$run/corpus" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="$run/findings/" >"$run/log.txt" 2>&1 || status=$?
  executions=$(stat number_of_executed_units "$run/log.txt")
  speed=$(stat average_exec_per_sec "$run/log.txt")
  result=clean
  if [ "$status" -ne 0 ] || compgen -G "$run/findings/*" >/dev/null; then
    result="FOUND (exit $status): $(ls "$run/findings" | tr '\n' ' ')see $run/log.txt"
    found+=("$target")
  fi
  printf '%-22s %12s %9s %8s  %s\n' "$target" "${executions:-?}" "${speed:-?}" \
    "$(ls "$run/corpus" | wc -l)" "$result"
done

if [ ${#found[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in ${found[*]}" >&2
  exit 1
fi
echo "fuzz.sh: ${#targets[@]} targets ran ${seconds}s each without a finding"
