#!/usr/bin/env bash
# The desktop program and its threads (unit, simulated controller, serial
# port, Qt's GUI thread) under ThreadSanitizer on a virtual X server, for
# SECONDS (default 40): builds build/tsan-gui, runs the device window with
# the simulated controller and fails when ThreadSanitizer reports a race
# outside Qt's own threads (tests/host/tsan_qt.supp says why those are left).
# Usage: scripts/tsan_desktop.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-40}
build=build/tsan-gui

bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKALVERO_SANITIZE=thread \
  -DKALVERO_BUILD_GUI=ON -DKALVERO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target kalvero-sim

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/tsan.log
status=0
XDG_RUNTIME_DIR=$work TMPDIR=$work \
  TSAN_OPTIONS="halt_on_error=0 report_signal_unsafe=0 suppressions=$PWD/tests/host/tsan_qt.supp" \
  scripts/with_xvfb.sh 800x600 "$build/host/kalvero-sim" --no-message-boxes --service-port none \
  --controller --lang 0 --quit-after $((seconds * 1000)) >"$log" 2>&1 || status=$?
races=$(grep -c "WARNING: ThreadSanitizer" "$log" || true)
echo "ThreadSanitizer: $races report(s) in ${seconds} s of the desktop program with the controller"
if [ "$races" -ne 0 ] || [ "$status" -ne 0 ]; then
  cat "$log"
  exit 1
fi
