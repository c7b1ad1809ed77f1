#!/usr/bin/env bash
# Mistakes a user makes on the command line and in a scenario: each is
# refused before anything runs, with exit code 2 and a message that names
# the mistake (and the word meant, where one is near).
#   usage_test.sh KALVERO_CLI KALVERO_CONTROLLER WORK_DIR
set -uo pipefail
cli=$1 controller=$2 work=$3
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect_refused "what the message must contain" command...
expect_refused() {
  local wanted=$1
  shift
  local output code
  output=$("$@" 2>&1)
  code=$?
  [ "$code" -eq 2 ] || fail "$* gave exit code $code, expected 2: $output"
  case "$output" in
    *"$wanted"*) ;;
    *) fail "$*: the message lacks '$wanted': $output" ;;
  esac
}

cat >"$work/controller-step.yaml" <<'YAML'
name: Raises a fault
steps:
  - delay: 1s
  - controller: {fault: on}
YAML
expect_refused "controller-step.yaml:4: controller: needs the simulated controller (run with --controller" \
  "$cli" --scenario "$work/controller-step.yaml" --run-for 5s

cat >"$work/typo.yaml" <<'YAML'
name: A key mistyped
steps:
  - press: okk
YAML
expect_refused "typo.yaml:3: unknown key 'okk' (did you mean 'ok'?" "$cli" --scenario "$work/typo.yaml"

for option in "--service-port none" "--no-view" "--tick-stats"; do
  # shellcheck disable=SC2086
  expect_refused "${option%% *} is for a real-time run only" "$cli" --run-for 1s $option
done

expect_refused "kalvero-controller: unknown option '--conect' (did you mean '--connect'?)" \
  "$controller" --conect tcp:5555
expect_refused "kalvero-controller: --connect is required" "$controller"

[ "$failures" -eq 0 ] && echo "usage test passed"
exit $((failures > 0))
