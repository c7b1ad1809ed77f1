#!/bin/sh
# The real program on a virtual X server, driven with xdotool: Exit from
# the context menu, with the Log window open, ends the process within 2 s,
# and the next start is not refused as a second simulation.
# Usage: xvfb_exit.sh KALVERO_SIM
set -eu
for tool in Xvfb xdotool; do
  if ! command -v $tool >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
if [ "${1:-}" != "--inside" ]; then
  exec "$(dirname "$0")/../../scripts/with_xvfb.sh" 1024x768 "$0" --inside "$@"
fi
sim=$2
work=$(mktemp -d)
# The single-instance lock and the remembered zoom stay in this run.
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work HOME=$work
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# Starts the program; waits until its device window is mapped.
start() {
  QT_QPA_PLATFORM=xcb "$sim" --service-port none --zoom 1 2>"$work/stderr.$1" &
  pid=$!
  i=0
  until xdotool search --onlyvisible --name '^Target device$' >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 100 ] || { echo "FAIL: no device window (start $1)"; cat "$work/stderr.$1"; exit 1; }
    kill -0 $pid 2>/dev/null || { echo "FAIL: start $1 ended at once"; cat "$work/stderr.$1"; exit 1; }
    sleep 0.1
  done
  sleep 1
  # Without a window manager nothing activates a window; the program's
  # shortcuts need an active window, as they do on a desktop.
  xdotool search --onlyvisible --name '^Target device$' windowfocus --sync
}

windowNamed() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

start 1
xdotool key ctrl+l
i=0
until windowNamed '^Log$'; do
  i=$((i + 1)); [ $i -lt 50 ] || { echo "FAIL: Ctrl+L opened no Log window"; exit 1; }
  sleep 0.1
done

# Exit from the context menu: right button on the device (below the Log
# window, which opens at the screen's corner), then the entry's mnemonic.
xdotool mousemove 150 300 click 3
sleep 0.5
xdotool key x
i=0
while kill -0 $pid 2>/dev/null; do
  i=$((i + 1))
  [ $i -lt 40 ] || { echo "FAIL: still running 2 s after Exit"; exit 1; }
  sleep 0.05
done
wait $pid 2>/dev/null || { echo "FAIL: exit code $? after Exit"; exit 1; }
pid=
echo "Exit with the Log window open: ended after about $((i * 50)) ms"

start 2
sleep 1
kill -0 $pid 2>/dev/null || { echo "FAIL: the second start ended"; cat "$work/stderr.2"; exit 1; }
if grep -q "Es ist bereits eine Simulation aktiv" "$work/stderr.2"; then
  echo "FAIL: the second start was refused"
  exit 1
fi
# Closing the device window by its shortcut ends this one as well.
xdotool key alt+F4
i=0
while kill -0 $pid 2>/dev/null; do
  i=$((i + 1)); [ $i -lt 40 ] || { echo "FAIL: still running 2 s after Alt+F4"; exit 1; }
  sleep 0.05
done
pid=
echo "PASS"
