#!/usr/bin/env bash
# Mistakes a user makes on the command line and in a scenario: each is
# refused before anything runs, with exit code 2 and a message that names
# the mistake (and the word meant, where one is near).
#   usage_test.sh KALVERO_CLI KALVERO_CONTROLLER KALVERO_STATION WORK_DIR [KALVERO_SIM]
set -uo pipefail
cli=$1 controller=$2 station=$3 work=$4 sim=${5:-}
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

# Options that would do nothing in the run asked for.
expect_refused "kalvero-cli: --seed chooses --soak's random keys" "$cli" --run-for 1s --seed 3
expect_refused "kalvero-cli: --jobs runs the scenarios of a suite" "$cli" --scenario "$work/typo.yaml" --jobs 2
expect_refused "kalvero-cli: --catalogue draws its screens in virtual time" "$cli" --realtime --catalogue "$work/cat"

# Every program names its usage errors after itself, with exit code 2.
expect_refused "kalvero-cli: --lang: 'x' is not a whole number (use 0..18)" "$cli" --run-for 1s --lang x
expect_refused "kalvero-cli: --zoom: 9 is out of range (use 1..8)" "$cli" --run-for 1s --zoom 9
expect_refused "kalvero-cli: --run-for: bad duration '5q'" "$cli" --run-for 5q
# Durations beyond the limit (or beyond counting) are refused with it, not run for ever.
expect_refused "kalvero-cli: --run-for: duration '99999999h' is longer than 400 days" "$cli" --run-for 99999999h
expect_refused "kalvero-cli: --soak: duration '99999999999999999999d' is longer than 400 days" \
  "$cli" --soak 99999999999999999999d
expect_refused "kalvero-controller: --run-for: duration '401d' is longer than 400 days" \
  "$controller" --connect tcp:5555 --run-for 401d
# A leading zero is decimal: 019 is 19, not a bad octal number.
expect_refused "kalvero-cli: --lang: 019 is out of range (use 0..18)" "$cli" --run-for 1s --lang 019
expect_refused "kalvero-controller: --lang: 30 is out of range (use 0..18)" "$controller" --connect tcp:5555 --lang 30
expect_refused "kalvero-station: unknown option '--bogus'" "$station" --bogus
expect_refused "kalvero-station: unknown option '--unti' (did you mean '--unit'?)" "$station" --unti x start
expect_refused "kalvero-station: --port excludes --unit" "$station" --unit x --port y start
expect_refused "kalvero-station: --timeout: 5 is out of range (use 10..60000)" "$station" --port y --timeout 5 start
if [ -n "$sim" ]; then
  expect_refused "kalvero-sim: unknown option '--zom' (did you mean '--zoom'?)" "$sim" --zom 2
  expect_refused "kalvero-sim: --zoom: 5 is out of range (use 1..4)" "$sim" --zoom 5
  expect_refused "kalvero-sim: --controller excludes --bus" "$sim" --controller --bus tcp:0
fi

[ "$failures" -eq 0 ] && echo "usage test passed"
exit $((failures > 0))
