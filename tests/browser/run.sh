#!/usr/bin/env bash
# The browser tests: builds the browser version (scripts/web/build.sh, which
# also makes the host build's assets and executable), installs Chromium and
# playwright-core when missing, and plays the game in headless Chromium on a
# phone's touch screen, portrait and landscape. Screenshots go to
# build-web/browser-shots/. Run by ./test, which adds their counts to its
# summary; run alone, it ends with a summary of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/summary.sh

TP_BROWSER_TOOLS="$(tests/browser/setup.sh | tail -1)"
export TP_BROWSER_TOOLS
scripts/web/build.sh
cmake --build build --target threepeaks  # the solver the tests ask for winning lines

export TP_SITE="$PWD/build-web/site"
export TP_THREEPEAKS="$PWD/build/threepeaks"
export TP_OUT="$PWD/build-web/browser-shots"
status=0
for orientation in portrait landscape; do
  echo "Browser tests, $orientation"
  export TP_ORIENTATION=$orientation
  tp_node_test "Browser tests, phone $orientation" tests/browser/phone_test.mjs \
    --test-concurrency=1 || status=1
done
unset TP_ORIENTATION
for test in tests/browser/*_test.mjs; do
  [[ "$test" == */phone_test.mjs ]] && continue
  echo "Browser tests, $(basename "$test")"
  tp_node_test "Browser tests, $(basename "$test" .mjs)" "$test" --test-concurrency=1 || status=1
done
if [[ $tp_summary_owner -eq 1 ]]; then
  tp_summary || status=1
fi
exit $status
