#!/usr/bin/env bash
# Installs what the browser tests and the browser benchmark need when it is
# missing: Chromium from Debian (apt-get, with sudo when not root) and node's
# playwright-core from npm, into a folder outside the source tree. Prints the
# folder whose node_modules holds playwright-core. Safe to run again.
set -euo pipefail

tools="${TP_BROWSER_TOOLS:-${XDG_CACHE_HOME:-$HOME/.cache}/threepeaks/browser-tools}"
playwright_version="1.66.1"

need=()
command -v chromium >/dev/null || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [[ ${#need[@]} -gt 0 ]]; then
  echo "Installing: ${need[*]}" >&2
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${need[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q >&2
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${need[@]}" >&2
fi

installed="$tools/node_modules/playwright-core/package.json"
if [[ ! -f "$installed" ]] || ! grep -q "\"version\": \"$playwright_version\"" "$installed"; then
  echo "Installing playwright-core $playwright_version into $tools" >&2
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error \
    "playwright-core@$playwright_version" >&2
fi
echo "$tools"
