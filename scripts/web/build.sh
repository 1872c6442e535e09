#!/usr/bin/env bash
# Builds the browser version into build-web/: the host build's assets first
# (build/), then the libraries (cached, see build-libs.sh), then the game.
# The servable site is build-web/site/. Extra CMake options for the browser
# build can be given in TP_WEB_CMAKE_ARGS.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tp_assets

prefix="$(scripts/web/build-libs.sh | tail -1)"
# Libraries built to a new recipe lie in a new prefix: what the last configure
# found in the old one is forgotten, or the game would link the old ones.
fresh=()
if [[ -f build-web/CMakeCache.txt && "$(cat build-web/web-libs-prefix 2>/dev/null)" != "$prefix" ]]; then
  fresh=(--fresh)
fi
# emcmake's own emulator setting fails under this node; node itself is the emulator.
# shellcheck disable=SC2086
emcmake cmake "${fresh[@]}" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DTP_HOST_BUILD_DIR="$PWD/build" ${TP_WEB_CMAKE_ARGS:-} >/dev/null
echo "$prefix" >build-web/web-libs-prefix
cmake --build build-web
