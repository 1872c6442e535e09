#!/usr/bin/env bash
# Fails when a header does not compile on its own: each one tracked by git is
# compiled alone, as the only include of a file, so a header that leans on what
# its includer happened to include first is caught. Runs JOBS compilers at once
# (default 4); CXX names the compiler (default c++).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}
cxx=${CXX:-c++}
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The libraries' own include folders: SDL for the window back end, cairo for the
# art generator, GoogleTest (in the system's folder) for the tests' fixtures.
read -r -a libs <<<"$(pkg-config --cflags sdl2 SDL2_ttf SDL2_mixer SDL2_image cairo)"
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
       -I"$root/src" -I"$root/tools" "${libs[@]}"
       # what the build defines for the tests: folders found at run time
       -DTP_SOURCE_DIR=\""$root"\" -DTP_TEST_FONT_DIR=\"/usr/share/fonts\")

mapfile -t headers < <(git ls-files -- '*.h')
for header in "${headers[@]}"; do
  unit="$work/${header//\//__}.cpp"
  printf '#include "%s/%s"\n' "$root" "$header" >"$unit"
  printf '%s\n' "$unit"
done | xargs -P "$jobs" -I{} sh -c '"$0" "$@" {} 2>{}.log || { cat {}.log; echo "{}" >>'"$work"'/failed; }' \
  "$cxx" "${flags[@]}"

if [[ -s "$work/failed" ]]; then
  echo "headers that do not compile on their own: $(wc -l <"$work/failed")" >&2
  exit 1
fi
echo "headers compiled on their own: ${#headers[@]}"
