#!/usr/bin/env bash
# Installs what the page's load benchmark needs when it is missing: Chromium
# (through tests/browser/setup.sh) and node's lighthouse 11 from npm, into a
# folder outside the source tree. Prints the folder whose node_modules holds
# lighthouse. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/../.."

tests/browser/setup.sh >/dev/null
tools="${TP_LIGHTHOUSE_TOOLS:-${XDG_CACHE_HOME:-$HOME/.cache}/threepeaks/lighthouse}"
version="11.7.1"

installed="$tools/node_modules/lighthouse/package.json"
if [[ ! -f "$installed" ]] || ! grep -q "\"version\": \"$version\"" "$installed"; then
  echo "Installing lighthouse $version into $tools" >&2
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error "lighthouse@$version" >&2
fi
echo "$tools"
