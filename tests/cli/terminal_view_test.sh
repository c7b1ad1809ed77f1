#!/usr/bin/env bash
# The real-time run in a terminal (tmux): the screen shows, Menu and OK reach
# the heating menu, Menu+OK held as a terminal holds a key reaches service
# mode, an 80 x 24 terminal gets the picture at half size, and q, Ctrl+C and
# a hang-up (SIGHUP) leave the terminal as it was (main screen, cursor
# shown, same modes); --trace is written while the unit runs.
#   terminal_view_test.sh KALVERO_CLI WORK_DIR
set -uo pipefail
cli=$1 work=$2
mkdir -p "$work"
socket=kalvero-view-$$
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Waits up to 40 s for TEXT in the pane (the unit boots in real time).
wait_for() {
  local text=$1
  for _ in $(seq 200); do
    tmux_ capture-pane -p -t view >"$work/pane.txt" 2>/dev/null
    grep -qF -- "$text" "$work/pane.txt" && return 0
    sleep 0.2
  done
  fail "'$text' did not appear; the pane:"
  cat "$work/pane.txt" >&2
  return 1
}

run_view() {  # COLUMNS ROWS
  tmux_ kill-session -t view 2>/dev/null
  # A tmux server that cannot start on a loaded machine gets two more tries.
  for attempt in 1 2 3; do
    tmux_ -u new-session -d -s view -x "$1" -y "$2" \
      "stty -g >'$work/modes-before'; '$cli' --realtime --controller --lang 0 --service-port none; \
       stty -g >'$work/modes-after'; echo VIEW-ENDED; sleep 60" 2>"$work/tmux-error" && return 0
    echo "tmux did not start a session (try $attempt): $(cat "$work/tmux-error")" >&2
    tmux_ kill-server 2>/dev/null
    sleep 1
  done
  return 1
}

# Where tmux cannot start a session at all (no pseudo-terminals, say), the
# view cannot be tried here: skipped, with tmux's own words.
if ! run_view 170 46; then
  echo "SKIPPED: tmux cannot start a session on this machine"
  exit 77
fi

wait_for "Kesseltemperatur" || exit 1
wait_for "controller on | service port none"
tmux_ send-keys -t view m
wait_for "Einstellungen"
tmux_ send-keys -t view Enter
wait_for "Raum-Solltemperatur" && wait_for "Betriebsprogramm" && wait_for "Partybetrieb"
LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' "$work/pane.txt" || fail "no braille picture in the pane"
cp "$work/pane.txt" "$work/heating-menu.txt"
tmux_ send-keys -t view q
wait_for "VIEW-ENDED"
[ "$(tmux_ display -p -t view '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
  fail "after q: alternate screen / cursor: $(tmux_ display -p -t view '#{alternate_on} #{cursor_flag}')"
cmp -s "$work/modes-before" "$work/modes-after" || fail "the terminal's modes were not restored"
LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' "$work/pane.txt" && fail "the picture is still on the screen after q"

# Menu+OK held: "c", then "3" held down; the terminal repeats it after its
# repeat delay (660 ms under X), then every 40 ms. 4 s make service mode.
run_view 170 46
wait_for "Kesseltemperatur" || exit 1
wait_for "c then 1 OK+Up"
wait_for "Menu+OK 4 s: service mode"
tmux_ send-keys -t view c 3
sleep 0.66
for _ in $(seq 125); do
  tmux_ send-keys -t view 3
  sleep 0.04
done
wait_for "Codierebene 1"
wait_for "Aktorentest"

# A hang-up (an SSH session dropped) ends the run and puts the terminal back.
view_pid=$(pgrep -P "$(tmux_ display -p -t view '#{pane_pid}')" -x kalvero-cli)
[ -n "$view_pid" ] && kill -HUP "$view_pid"
wait_for "VIEW-ENDED"
[ "$(tmux_ display -p -t view '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
  fail "after SIGHUP: alternate screen / cursor: $(tmux_ display -p -t view '#{alternate_on} #{cursor_flag}')"
cmp -s "$work/modes-before" "$work/modes-after" || fail "SIGHUP did not restore the terminal's modes"

run_view 80 24
wait_for "shown at 1:2, full size needs 120 x 44"
tmux_ send-keys -t view C-c
wait_for "VIEW-ENDED"
cmp -s "$work/modes-before" "$work/modes-after" || fail "Ctrl+C did not restore the terminal's modes"

# 120 x 45: the panel's texts below the picture.
run_view 120 45
wait_for "Kesseltemperatur" || exit 1
tail -n 1 "$work/pane.txt" | grep -q "Kesseltemperatur" || fail "no texts below the picture: $(tail -n 2 "$work/pane.txt")"
tmux_ send-keys -t view q
wait_for "VIEW-ENDED"

# In real time the trace is in the file while the unit runs, not only at its end.
"$cli" --realtime --no-view --service-port none --trace "$work/live.trace" --run-for 60s &
run=$!
for _ in $(seq 550); do  # up to 55 s on a busy machine, before the run ends at 60 s
  grep -q "DTM_TimerTask Entry" "$work/live.trace" 2>/dev/null && break
  sleep 0.1
done
grep -q "DTM_TimerTask Entry" "$work/live.trace" || fail "the trace was not written while the unit ran"
kill -0 "$run" 2>/dev/null || fail "the run ended before its trace could be looked at"
kill -INT "$run"
wait "$run"

[ "$failures" -eq 0 ] && echo "terminal view test passed"
exit $((failures > 0))
