#!/usr/bin/env bash
# Builds the C libraries the browser version links (SDL2, SDL2_ttf, SDL2_mixer,
# SDL2_image, freetype, libpng, zlib, SQLite) with emscripten from Debian's own
# source packages, into one prefix cached by version outside the build folder.
# A second run finds the prefix and returns at once. Prints the prefix last.
#
#   scripts/web/build-libs.sh [--jobs N]
#
# TP_WEB_CACHE overrides the cache folder (default ~/.cache/threepeaks).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
jobs="$(nproc)"
[[ "${1:-}" == "--jobs" ]] && jobs="$2"

# The exact source packages; a change here, or to this recipe, is a new prefix.
pins=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  sqlite3=3.40.1-2+deb12u2
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
)
# sed reads to the end: with head, emcc could be cut off mid-write and fail
# the pipeline under pipefail.
emcc_version="$(emcc --version | sed -n 1p)"
json_version="$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
recipe_hash="$( (printf '%s\n' "${pins[@]}" "$emcc_version" "$json_version"
                 cat "$here/build-libs.sh" "$here/sdl2-checks.cmake") | sha256sum | cut -c1-12)"

cache="${TP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/threepeaks}"
prefix="$cache/web-libs-$recipe_hash"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Without it emcc puts its own SDL 1 headers ahead of the SDL2 headers here.
no_sdl1="-sUSE_SDL=0"
# The libraries the page downloads but seldom runs are built for size; SDL2's
# drawing, libpng and zlib, which every frame or picture runs, for speed.
for_size=(-DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG")
work="$cache/web-work-$recipe_hash"
sources="$work/src"
logs="$work/logs"
rm -rf "$prefix"
mkdir -p "$prefix" "$sources" "$logs"
started=$SECONDS
note() { echo "build-libs: $* ($((SECONDS - started)) s)" >&2; }

# Debian's sources through a private source list: the system's apt setup is
# neither read nor changed.
fetch_sources() {
  local apt="$work/apt"
  mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$apt/sources/threepeaks-src.sources"
  local options=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
                 -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update >"$logs/apt-update.log" 2>&1
  (cd "$sources" && apt-get "${options[@]}" source "${pins[@]}" >"$logs/apt-source.log" 2>&1)
}

# The unpacked source of a package: its name, a dash, then the version.
source_dir() { find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" -print -quit; }

# Every CMake project of the prefix: static, Release, finding only the prefix.
cmake_project() {
  local name="$1" src="$2"
  shift 2
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_C_FLAGS="$no_sdl1" -DCMAKE_CXX_FLAGS="$no_sdl1" "$@" \
    >"$logs/$name.log" 2>&1 || return 1
  cmake --build "$work/build/$name" -j "$jobs" >>"$logs/$name.log" 2>&1 || return 1
  cmake --install "$work/build/$name" >>"$logs/$name.log" 2>&1
}

build_zlib() {
  local src
  src="$(source_dir zlib)"
  (cd "$src" && CFLAGS="-O2 $no_sdl1" emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j "$jobs" libz.a && emmake make install) \
    >"$logs/zlib.log" 2>&1
}

build_png() {
  cmake_project libpng "$(source_dir libpng1.6)" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# FreeType with the modules the game's TrueType faces need, and no others.
freetype_modules() {
  cat >"$1/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
}

build_freetype() {
  freetype_modules "$(source_dir freetype)"
  cmake_project freetype "$(source_dir freetype)" "${for_size[@]}" \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# The amalgamation is made with the host's tools (it needs tclsh), then
# compiled alone: no threads in the browser, no extensions to load.
build_sqlite() {
  local src build="$work/build/sqlite"
  src="$(source_dir sqlite3)"
  mkdir -p "$build"
  (cd "$build" && "$src/configure" --disable-tcl >/dev/null && make sqlite3.c &&
     emcc -Oz $no_sdl1 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION &&
     emar rcs libsqlite3.a sqlite3.o) >"$logs/sqlite.log" 2>&1 &&
    install -D -m 644 "$build/libsqlite3.a" "$prefix/lib/libsqlite3.a" &&
    install -D -m 644 "$build/sqlite3.h" "$prefix/include/sqlite3.h" &&
    install -D -m 644 "$build/sqlite3ext.h" "$prefix/include/sqlite3ext.h"
}

# SDL2's configure asks the compiler a few hundred questions, each an emcc run
# of a second or more; the answers for emscripten 3.1.6 are preset from
# sdl2-checks.cmake, so that configure takes seconds (another emscripten is
# asked). Nothing the browser has no use for is built.
build_sdl2() {
  local presets=()
  [[ "$emcc_version" == *" 3.1.6 "* ]] && presets=(-C "$here/sdl2-checks.cmake")
  cmake_project sdl2 "$(source_dir libsdl2)" "${presets[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF
}

build_ttf() {
  cmake_project sdl2-ttf "$(source_dir libsdl2-ttf)" "${for_size[@]}" \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
}

# WAV, and Ogg Vorbis through the decoder SDL_mixer carries (the game's clips).
build_mixer() {
  cmake_project sdl2-mixer "$(source_dir libsdl2-mixer)" "${for_size[@]}" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

build_image() {
  local off=()
  for format in AVIF GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=("-DSDL2IMAGE_$format=OFF")
  done
  cmake_project sdl2-image "$(source_dir libsdl2-image)" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON "${off[@]}"
}

# The JSON library is header-only; the host's package is copied in, since the
# prefix is the only place the browser build looks.
install_json() {
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

run() {
  local step="$1"
  if ! "$step"; then
    note "$step failed; its log is in $logs"
    return 1
  fi
  note "$step done"
}

note "building into $prefix with $jobs jobs"
run fetch_sources
install_json
# SDL2 alongside the small libraries, then the three that need them.
run build_sdl2 &
sdl=$!
run build_zlib
run build_sqlite &
sqlite=$!
run build_png &
png=$!
run build_freetype
wait $png
wait $sqlite
wait $sdl
run build_ttf &
ttf=$!
run build_image &
image=$!
run build_mixer
wait $ttf
wait $image
touch "$prefix/.complete"
rm -rf "$work"
note "done"
echo "$prefix"
