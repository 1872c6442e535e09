# The summary of a test run made of parts. Source it, then run each part with
# tp_part; a part records the counts of its tests with tp_ctest, tp_node_test
# or tp_record, and tp_summary prints every part and a last line of the form
# `All: N passed, N failed, N skipped`, returning non-zero when anything failed.
#
# The records go to the file TP_SUMMARY_FILE, so that a script run by a part
# (tests/browser/run.sh) adds its own; a script that sources this with no
# TP_SUMMARY_FILE set keeps its own records and prints its own summary.

if [[ -z ${TP_SUMMARY_FILE:-} ]]; then
  TP_SUMMARY_FILE=$(mktemp)
  export TP_SUMMARY_FILE
  tp_summary_owner=1
  trap 'rm -f "$TP_SUMMARY_FILE"' EXIT
else
  tp_summary_owner=0
fi

# tp_record NAME PASSED FAILED SKIPPED
tp_record() {
  printf '%s\t%d\t%d\t%d\n' "$1" "$2" "$3" "$4" >>"$TP_SUMMARY_FILE"
}

tp_failed_records() {
  awk -F'\t' '$3 > 0' "$TP_SUMMARY_FILE" | wc -l
}

# tp_part NAME COMMAND...: runs a part in a subshell that stops at its first
# failing command. A part that fails without recording a failure (a build
# step, a check with no tests of its own, a script stopped early) counts as
# one failed; one that succeeds without recording anything, as one passed.
tp_part() {
  local name=$1
  shift
  local before failed_before status errexit=$-
  before=$(wc -l <"$TP_SUMMARY_FILE")
  failed_before=$(tp_failed_records)
  echo "== $name"
  # Not `cmd || status=$?`: that would turn off -e inside the part.
  set +e
  (set -e; "$@")
  status=$?
  [[ $errexit == *e* ]] && set -e
  if [[ $status -ne 0 && $(tp_failed_records) -eq $failed_before ]]; then
    tp_record "$name (stopped: exit status $status)" 0 1 0
  elif [[ $status -eq 0 && $(wc -l <"$TP_SUMMARY_FILE") -eq $before ]]; then
    tp_record "$name" 1 0 0
  fi
}

# tp_ctest NAME BUILD_DIR [CTEST_ARGS...]: runs ctest and records its counts.
tp_ctest() {
  local name=$1 dir=$2
  shift 2
  local junit status=0
  junit=$(mktemp)
  ctest --test-dir "$dir" --output-on-failure --no-tests=error --output-junit "$junit" "$@" ||
    status=$?
  local tests failures skipped disabled
  tests=$(tp_xml_count tests "$junit")
  failures=$(tp_xml_count failures "$junit")
  skipped=$(( $(tp_xml_count skipped "$junit") + $(tp_xml_count disabled "$junit") ))
  rm -f "$junit"
  tp_record "$name" $((tests - failures - skipped)) "$failures" "$skipped"
  return $status
}

# The first attribute NAME="N" of a JUnit file, 0 when it has none.
tp_xml_count() {
  local value
  value=$(grep -o -m1 "$1=\"[0-9]*\"" "$2" 2>/dev/null | grep -o '[0-9]*' || true)
  echo "${value:-0}"
}

# tp_node_test NAME FILE [NODE_ARGS...]: runs a file of node's test runner,
# showing its usual report, and records the counts of its TAP report.
tp_node_test() {
  local name=$1 file=$2
  shift 2
  local tap status=0
  tap=$(mktemp)
  node --test --test-reporter=spec --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$tap" "$@" "$file" || status=$?
  tp_record "$name" "$(tp_tap_count pass "$tap")" \
    $(( $(tp_tap_count fail "$tap") + $(tp_tap_count cancelled "$tap") )) \
    $(( $(tp_tap_count skipped "$tap") + $(tp_tap_count todo "$tap") ))
  rm -f "$tap"
  return $status
}

# The count of a TAP report's closing line `# KEY N`, 0 when it has none.
tp_tap_count() {
  awk -v key="$1" '$1 == "#" && $2 == key { n = $3 } END { print n + 0 }' "$2"
}

# tp_summary: every part's counts, the failed parts, and the totals last.
tp_summary() {
  echo
  echo "Summary"
  awk -F'\t' '{ printf "  %-40s %5d passed, %d failed, %d skipped\n", $1, $2, $3, $4 }' \
    "$TP_SUMMARY_FILE"
  awk -F'\t' '$3 > 0 { print "  FAILED: " $1 }' "$TP_SUMMARY_FILE"
  awk -F'\t' '{ p += $2; f += $3; s += $4 }
              END { printf "All: %d passed, %d failed, %d skipped\n", p, f, s; exit f > 0 }' \
    "$TP_SUMMARY_FILE"
}
