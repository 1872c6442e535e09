#!/usr/bin/env bash
# The summary that ends ./test: each part's counts as its runner reported
# them (ctest's JUnit file, node's TAP report), a part that stops early or has
# no counts of its own, a script run by a part adding to the same summary,
# and the exit status, non-zero whenever anything failed.
#   summary_test.sh SOURCE_DIR
set -euo pipefail

lib=$1/scripts/lib/summary.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "summary_test: $*" >&2; exit 1; }

# A ctest project with a test that passes, fails, skips and is disabled.
mkdir "$work/ctest"
cat >"$work/ctest/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(counts NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME also_passes COMMAND true)
add_test(NAME fails COMMAND false)
add_test(NAME skips COMMAND sh -c "exit 77")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME disabled COMMAND true)
set_tests_properties(disabled PROPERTIES DISABLED ON)
CMAKE
cmake -S "$work/ctest" -B "$work/ctest/build" >/dev/null

cat >"$work/counts_test.mjs" <<'NODE'
import test from 'node:test';
test('passes', () => {});
test('fails', () => { throw new Error('no'); });
test('skips', {skip: true}, () => {});
test('has passing steps', async (t) => { await t.test('step', () => {}); });
NODE

# A script that a part runs, recording into the same summary.
cat >"$work/child.sh" <<CHILD
set -euo pipefail
source "$lib"
tp_record "Child" 4 0 1
[[ \$tp_summary_owner -eq 0 ]] || tp_summary
CHILD

# run NAME BODY EXPECTED_LAST_LINE EXPECTED_STATUS [EXPECTED_LINE]
run() {
  local name=$1 body=$2 last=$3 expected=$4 line=${5:-}
  printf 'set -euo pipefail\nsource "%s"\ncd "%s"\n%s\ntp_summary\n' "$lib" "$work" "$body" \
    >"$work/$name.sh"
  local status=0
  (unset TP_SUMMARY_FILE; bash "$work/$name.sh") >"$work/$name.out" 2>&1 || status=$?
  [[ $(tail -1 "$work/$name.out") == "$last" ]] ||
    { cat "$work/$name.out" >&2; fail "$name: the last line is not '$last'"; }
  [[ $status -eq $expected ]] || fail "$name: exit status $status, not $expected"
  [[ -z $line ]] || grep -qF -- "$line" "$work/$name.out" ||
    { cat "$work/$name.out" >&2; fail "$name: no line '$line'"; }
}

run all_pass 'check() { true; }
tp_part "Check" check' \
  "All: 1 passed, 0 failed, 0 skipped" 0

run ctest_counts 'tests() { tp_ctest "Ctest" ctest/build; }
tp_part "Ctest" tests' \
  "All: 2 passed, 1 failed, 2 skipped" 1 "FAILED: Ctest"

run node_counts 'tests() { tp_node_test "Node" counts_test.mjs; }
tp_part "Node" tests' \
  "All: 3 passed, 1 failed, 1 skipped" 1

# A part stops at its first failing command, and the parts after it still run.
run stops_early 'early() { false; touch ran_on; }
later() { tp_record "Later" 5 0 0; }
tp_part "Early" early
tp_part "Later" later
[[ ! -e ran_on ]] || echo "the part ran on after a failure"' \
  "All: 5 passed, 1 failed, 0 skipped" 1 "FAILED: Early (stopped: exit status 1)"

run child_adds 'child() { bash child.sh; }
tp_part "Child" child
tp_record "Own" 1 0 0' \
  "All: 5 passed, 0 failed, 1 skipped" 0

grep -q "^All:" "$work/child_adds.out" && [[ $(grep -c "^All:" "$work/child_adds.out") -eq 1 ]] ||
  fail "a script run by a part printed a summary of its own"
(unset TP_SUMMARY_FILE; bash "$work/child.sh") | tail -1 | grep -qx "All: 4 passed, 0 failed, 1 skipped" ||
  fail "a script run alone printed no summary of its own"
grep -q "ran on after" "$work/stops_early.out" && fail "a part ran on after a failing command"
echo "summary_test: counts, early stops, nested scripts and exit status as expected"
