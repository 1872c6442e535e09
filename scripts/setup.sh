#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, when
# any is missing. Used by ./play, ./test and ./web; safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcairo2-dev libpng-dev fonts-dejavu-core vorbis-tools
)
# --test: what the tests take (the Debian package's test: dpkg-shlibdeps, which
# CPack asks for the package's dependencies, and Debian's own checkers). --web:
# the browser build's emscripten, what
# building its libraries from Debian's sources takes (dpkg-source unpacks them,
# tclsh makes SQLite's one-file source), pyftsubset for the page's fonts and
# brotli for its precompressed files. Both may be given.
for set in "$@"; do
  case "$set" in
    --test)
      packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
                 xvfb xdotool imagemagick clang-14 libclang-rt-14-dev clang-format clang-tidy-14 python3
                 dpkg-dev file lintian appstream desktop-file-utils) ;;
    --web)
      packages+=(emscripten dpkg-dev tcl python3 fonttools brotli) ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
