#!/usr/bin/env bash
# A folder of passing, failing, malformed and skipped scenarios as one suite:
# the exit code, the closing line, and a JUnit report that validates against
# the schema CI servers read, with one test case per scenario.
#   suite_test.sh KALVERO_CLI SUITE_DIR SCHEMA WORK_DIR
set -uo pipefail
cli=$1 suite=$2 schema=$3 work=$4
mkdir -p "$work"
report=$work/suite-junit.xml
out=$work/suite-output.txt
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cli" --scenario "$suite" --jobs 2 --junit "$report" >"$out" 2>&1
code=$?
cat "$out"
cp "$out" "$work/suite-first.txt"
[ "$code" -eq 1 ] || fail "exit code $code, expected 1 (some scenarios failed)"
[ "$(tail -n 1 "$out")" = "2 passed, 2 failed, 1 skipped" ] || fail "closing line: $(tail -n 1 "$out")"
grep -q '^ERROR .*malformed.yaml:4: bad duration' "$out" || fail "the malformed file is not reported with its line"

xmllint --noout --schema "$schema" "$report" || fail "the JUnit report does not validate"
count() { xmllint --xpath "count($1)" "$report"; }
count_in() { xmllint --xpath "count($2)" "$1"; }
[ "$(count '/testsuites/testsuite')" = 1 ] || fail "expected one testsuite"
[ "$(count '//testcase')" = 5 ] || fail "expected one testcase per scenario"
[ "$(count '//testcase[contains(@classname, "/nested/controller.yaml")]')" = 1 ] || fail "classname lacks the file's path"
[ "$(count '//testcase[starts-with(@classname, "'"$suite"'")]')" = 5 ] || fail "classname does not start with the folder given"
[ "$(count '//testcase[failure]')" = 1 ] || fail "expected one failure"
[ "$(count '//testcase[error]')" = 1 ] || fail "expected one error"
[ "$(count '//testcase[skipped]')" = 1 ] || fail "expected one skipped"
[ "$(count '/testsuites/testsuite[@tests=5 and @failures=1 and @errors=1 and @skipped=1]')" = 1 ] ||
  fail "suite counts"
failure=$(xmllint --xpath 'string(//testcase[@name="Waits for a trace that never comes"]/failure/@message)' "$report")
case "$failure" in
  *"failing.yaml:5: step 3 (wait-trace: \"never written\") failed at 00:00:01.600: timed out after 1000 ms"*) ;;
  *) fail "failure message: $failure" ;;
esac
steps=$(xmllint --xpath 'string(//testcase[contains(@classname, "/failing.yaml")]/system-out)' "$report")
case "$steps" in
  *"passed  press: menu  ("*"failing.yaml:4)"*"not run  delay: 1s"*) ;;
  *) fail "steps in system-out: $steps" ;;
esac
virtual=$(xmllint --xpath 'string(//testcase[contains(@classname, "/passing.yaml")]/properties/property[@name="virtual-time"]/@value)' "$report")
[ -n "$virtual" ] || fail "no virtual time property"

# All passing: exit code 0; a folder and a file mixed.
"$cli" --scenario "$suite/passing.yaml" "$suite/nested" >"$out" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "all passing gave exit code $code: $(cat "$out")"
[ "$(tail -n 1 "$out")" = "2 passed, 0 failed" ] || fail "closing line: $(tail -n 1 "$out")"

grep -q "^Ran 5 scenarios in .* with 2 jobs\.$" <(head -n -1 "$work/suite-first.txt") || fail "counts: $(tail -n 2 "$work/suite-first.txt")"

# One scenario, one job: the words in the singular.
"$cli" --scenario "$suite/nested" --jobs 1 --junit "$work/one.xml" >"$out" 2>&1
grep -q "^Ran 1 scenario in .* with 1 job\.$" "$out" || fail "singular: $(cat "$out")"

# A report that cannot be written fails the run before it starts, passing or not.
for junit in "$work/no-such-folder/report.xml" "$work"; do
  "$cli" --scenario "$suite/passing.yaml" "$suite/nested" --junit "$junit" >"$out" 2>&1
  code=$?
  [ "$code" -eq 2 ] || fail "unwritable --junit $junit gave exit code $code"
  grep -q "cannot write the JUnit report: $junit" "$out" || fail "no clear error for $junit: $(cat "$out")"
done
"$cli" --scenario "$suite/passing.yaml" --junit "$work/no-such-folder/report.xml" >"$out" 2>&1
code=$?
[ "$code" -eq 2 ] || fail "unwritable --junit with one scenario gave exit code $code"

# Shards: every file runs in exactly one of them, and a shard with no file
# left for it passes with an empty report.
classnames() { xmllint --xpath '//testcase/@classname' "$1" 2>/dev/null | tr ' ' '\n' | grep . | sort; }
basenames() { classnames "$1" | sed 's|classname=".*/|classname="|'; }
for k in 1 2 3 6; do
  "$cli" --scenario "$suite" --shard "$k/$([ "$k" = 6 ] && echo 6 || echo 3)" --junit "$work/shard-$k.xml" \
    >"$work/shard-$k.txt" 2>&1
done
[ "$(cat "$work"/shard-[123].txt | grep -c '^\(PASSED\|FAILED\|ERROR\|SKIPPED\)')" = 5 ] ||
  fail "the shards did not run each scenario once: $(cat "$work"/shard-[123].txt)"
[ "$(basenames "$work/shard-1.xml")" = "$(printf 'classname="failing.yaml"\nclassname="passing.yaml"')" ] ||
  fail "shard 1/3 ran $(classnames "$work/shard-1.xml")"
[ "$(for k in 1 2 3; do classnames "$work/shard-$k.xml"; done | sort)" = "$(classnames "$report")" ] ||
  fail "the shards together are not the suite"
grep -q '(shard 2/3 of 5 scenarios)' "$work/shard-2.txt" || fail "shard line: $(cat "$work/shard-2.txt")"
"$cli" --scenario "$suite" --shard 6/6 --junit "$work/shard-6.xml" >"$work/shard-6.txt" 2>&1 ||
  fail "an empty shard failed: $(cat "$work/shard-6.txt")"
[ "$(count_in "$work/shard-6.xml" '//testcase')" = 0 ] || fail "the empty shard reported test cases"

[ "$failures" -eq 0 ] && echo "suite test passed"
exit $((failures > 0))
