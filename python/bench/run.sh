#!/usr/bin/env bash
# Figures of the Python interface: the round trip of one request, and tests
# a second for "boot with the controller, open the heating menu, check its
# text" under pytest -n JOBS, beside the same scenario as a YAML suite.
#   python/bench/run.sh [TESTS] [JOBS]      (defaults 400, 2)
set -euo pipefail
cd "$(dirname "$0")/../.."
tests=${1:-400} jobs=${2:-2}
export KALVERO_CLI=${KALVERO_CLI:-$PWD/build/default/cli/kalvero-cli} PYTHONPATH=$PWD/python PYTHONDONTWRITEBYTECODE=1
python=/usr/bin/python3
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

$python - <<'PY'
import time
from kalvero import Unit
with Unit(lang=0) as unit:
    for _ in range(200):
        unit.time_ms
    count = 20000
    start = time.perf_counter()
    for _ in range(count):
        unit.time_ms
    print(f"round trip of one request (time query): {(time.perf_counter() - start) / count * 1e6:.1f} us")
    start = time.perf_counter()
    for _ in range(2000):
        unit.advance("10ms")
    print(f"round trip of one 10 ms delay step: {(time.perf_counter() - start) / 2000 * 1e6:.1f} us")
PY

# Wall and CPU seconds (the process and all its children) of a command.
measure() { /usr/bin/time -f "%e %U %S" -o "$timing" "$@" >/dev/null; read -r wall user sys <"$timing"; }
timing=$(mktemp)
report() {  # NAME COUNT WALL CPU (pytest's own start taken off both)
  echo "$1: $2 in $3 s wall, $(echo "scale=1; $4 * 1000 / $2" | bc) ms CPU each:" \
    "$(echo "$2 / $3" | bc) /s here, $(echo "$(nproc) * $2 / $4" | bc) /s on $(nproc) idle cores"
}
pytest_run() {
  KALVERO_BENCH_TESTS=$1 measure $python -m pytest -p no:cacheprovider -p kalvero.pytest_plugin -q -n "$jobs" \
    python/bench/bench_heating_menu.py
}
pytest_run 0
base_wall=$wall base_cpu=$(echo "$user + $sys" | bc)
pytest_run "$tests"
report "pytest -n $jobs (its start of $base_wall s taken off)" "$tests" "$(echo "$wall - $base_wall" | bc)" \
  "$(echo "$user + $sys - $base_cpu" | bc)"

suite=$(mktemp -d)
trap 'rm -rf "$suite" "$timing"' EXIT
for i in $(seq 1 "$tests"); do
  cat >"$suite/heating_$i.yaml" <<'YAML'
name: Boot with the controller, open the heating menu, check its text
options: {controller: true, lang: 0}
steps:
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 12s}
  - delay: 2s
  - press: menu
  - wait-text: {text: "Heizung", inverted: true, timeout: 1s}
  - delay: 200ms
  - press: ok
  - wait-text: {text: "Raum-Solltemperatur", inverted: true, timeout: 1s}
  - expect-text: "Red. Raum-Solltemp."
YAML
done
measure "$KALVERO_CLI" --scenario "$suite" --jobs "$jobs"
report "YAML suite --jobs $jobs" "$tests" "$wall" "$(echo "$user + $sys" | bc)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
