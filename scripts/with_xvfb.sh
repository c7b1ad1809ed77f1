#!/bin/sh
# Runs a command on its own virtual X server. The server picks a free
# display itself (-displayfd), so several of these may start at the same
# moment; xvfb-run -a can hand two of them the same display, and the first
# to finish then takes the other's server away.
# Usage: with_xvfb.sh WIDTHxHEIGHT COMMAND [ARG...]
# Exits 77 (skipped) when Xvfb is not installed.
set -eu
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi
size=$1
shift
fifo_dir=$(mktemp -d)
server=
trap 'stop_server; rm -rf "$fifo_dir"' EXIT INT TERM

stop_server() {
  [ -z "$server" ] && return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
}

# Starts a server; its display number in $number, empty when it did not start.
# -noreset: the server stays as it is when its last client leaves, so a
# program started right after another never meets it resetting.
start_server() {
  rm -f "$fifo_dir/display"
  mkfifo "$fifo_dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
  server=$!
  read -r number <"$fifo_dir/display" || number=
}

# A display whose name another server, still ending, has just given up can
# be unreachable (that server takes the socket with it): a new server then.
reachable() {
  command -v xdotool >/dev/null 2>&1 || return 0
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    DISPLAY=:$number xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

for attempt in 1 2 3; do
  start_server
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$fifo_dir/log" >&2
    exit 1
  fi
  reachable && break
  echo "Xvfb's display :$number cannot be reached (try $attempt), starting another" >&2
  stop_server
  number=
done
if [ -z "$number" ]; then
  echo "no Xvfb display could be reached" >&2
  exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit $status
