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
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT INT TERM
read -r number <"$fifo_dir/display" || number=
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$fifo_dir/log" >&2
  exit 1
fi
status=0
DISPLAY=:$number "$@" || status=$?
exit $status
