#!/usr/bin/env bash
# Measures the desktop program on a virtual X server (Xvfb), as a user
# would feel it: the time from a key press to changed pixels in the LCD
# window (Down and Up by turns at the basic display menu), and the
# program's CPU time while the screen saver runs (it starts after five
# minutes without a key, so a run takes about six minutes), with how often
# it wakes up meanwhile.
# Usage: scripts/bench_desktop.sh [PRESET] [PRESSES] [IDLE_SECONDS]
# KALVERO_SIM=/path/to/kalvero-sim measures that build of the program
# instead (an older one kept for a before/after comparison).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
presses=${2:-60}
idle_seconds=${3:-60}
build=build/$preset

if [ "${1:-}" != "--inside" ]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target kalvero-sim xvfb_click_probe >/dev/null
  exec scripts/with_xvfb.sh 800x600 "$0" --inside "$build" "$presses" "$idle_seconds"
fi
build=$2
presses=$3
idle_seconds=$4
sim=${KALVERO_SIM:-$build/host/kalvero-sim}
probe=$build/tests/host/xvfb_click_probe

work=$(mktemp -d)
# The lock, the remembered size and temporary files stay in this run.
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work TMPDIR=$work
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
QT_QPA_PLATFORM=xcb "$sim" --no-message-boxes --service-port none --lang 0 --zoom 1 2>"$work/stderr" &
pid=$!

# The LCD window of the device window, as the desktop smoke test finds it.
lcd="55 50 240 160"
i=0
while [ "$($probe pixel 235 25)" = "000000" ]; do
  i=$((i + 1)); [ $i -lt 200 ] || { echo "no device window"; exit 1; }
  sleep 0.1
done
sleep 15  # start-up screens until the basic display menu

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Times the program's threads gave up the processor: how often it wakes,
# which unlike the CPU time does not depend on what else loads the machine.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
percentile() { sort -n | awk -v p="$1" '{v[NR]=$1} END {i=int((NR*p+99)/100); if (i<1) i=1; print v[i]}'; }

# shellcheck disable=SC2086
$probe keylatency $lcd "$presses" >"$work/latency"
missed=$(grep -c '^-1' "$work/latency" || true)
grep -v '^-1' "$work/latency" >"$work/seen" || true
echo "key press to changed pixels ($presses presses, $missed without a change within 2 s):"
echo "  p50 $(percentile 50 <"$work/seen") ms, p95 $(percentile 95 <"$work/seen") ms, max $(percentile 100 <"$work/seen") ms"
echo "  first press $(head -1 "$work/latency") ms (goal: p95 <= 130 ms, the first press included)"

# Five minutes without a key start the screen saver.
sleep 310
ticks_per_second=$(getconf CLK_TCK)
start=$(cpu_ticks $pid)
switches_start=$(switches $pid)
sleep "$idle_seconds"
end=$(cpu_ticks $pid)
switches_end=$(switches $pid)
awk -v t=$((end - start)) -v hz="$ticks_per_second" -v s="$idle_seconds" \
  'BEGIN {printf "CPU with the screen saver running: %.2f %% of a core (%d s; goal <= 1 %%)\n", 100 * t / hz / s, s}'
awk -v n=$((switches_end - switches_start)) -v s="$idle_seconds" \
  'BEGIN {printf "wake-ups with the screen saver running: %.0f a second (task switches of all its threads)\n", n / s}'
