#!/usr/bin/env bash
# The browser tests: builds the browser version (scripts/web/build.sh, which
# also makes the host build's assets and executable), installs Chromium and
# playwright-core when missing, and plays the game in headless Chromium on a
# phone's touch screen, portrait and landscape. Screenshots go to
# build-web/browser-shots/. Run by ./test.
set -euo pipefail
cd "$(dirname "$0")/../.."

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
  TP_ORIENTATION=$orientation node --test --test-concurrency=1 tests/browser/phone_test.mjs || status=1
done
for test in tests/browser/*_test.mjs; do
  [[ "$test" == */phone_test.mjs ]] && continue
  echo "Browser tests, $(basename "$test")"
  node --test --test-concurrency=1 "$test" || status=1
done
exit $status
