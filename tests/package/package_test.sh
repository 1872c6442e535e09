#!/usr/bin/env bash
# The Debian package: CPack builds it, lintian finds no error in it, its
# software centre description and desktop entry validate, its dependencies
# were computed from the libraries the game links, and the game unpacked from
# it into a fresh root plays there, taking the screenshots its description
# names, and reports the package's version.
#   package_test.sh BUILD_DIR VERSION FONT_DIR
# FONT_DIR holds the fonts of fonts-dejavu-core, which the package depends on:
# they are copied into the root as installing the dependency would.
set -euo pipefail

build=$1
version=$2
fonts=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package_test: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (scripts/setup.sh --test installs it)"; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate file; do
  need "$tool"
done

# What `cmake --build build --target package` does, into a folder of its own.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.txt" 2>&1 ||
  { cat "$work/cpack.txt" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$work/out/threepeaks_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb"): $(ls "$work/out")"

[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsqlite3-0 libc6 fonts-dejavu-core; do
  [[ $depends == *"$library"* ]] || fail "does not depend on $library: $depends"
done

status=0
lintian --fail-on error --display-info "$deb" >"$work/lintian.txt" 2>&1 || status=$?
echo "lintian:"
grep -v '^running with root privileges' "$work/lintian.txt" || true
[[ $status -eq 0 ]] || fail "lintian found errors"

root=$work/root
mkdir "$root"
dpkg -x "$deb" "$root"
metainfo=$root/usr/share/metainfo/com.threepeaks.solitaire.metainfo.xml
desktop=$root/usr/share/applications/threepeaks.desktop
echo "appstreamcli:"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo file does not validate"
appstreamcli validate-tree --no-net "$root" || fail "the installed tree does not validate"
echo "desktop-file-validate:"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
echo "desktop-file-validate: no complaints"

# The desktop entry's icon at each size, drawn at that size.
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 48 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  file "$png" | grep -q "PNG image data, $size x $size" || fail "no $size-pixel icon: $(file "$png")"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
file "$svg" | grep -q "SVG" || fail "no scalable icon: $(file "$svg")"

# Every option of --help is described in the manual page.
page=$work/threepeaks.6
gzip -dc "$root/usr/share/man/man6/threepeaks.6.gz" | sed 's/\\-/-/g' >"$page"
game=$root/usr/games/threepeaks
"$game" --help >"$work/help.txt"
for option in $(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u); do
  grep -q -- "$option" "$page" || fail "the manual page does not describe $option"
done

# The fonts the package links to, where fonts-dejavu-core puts them.
mkdir -p "$root/usr/share/fonts/truetype/dejavu"
cp "$fonts"/DejaVuSans*.ttf "$root/usr/share/fonts/truetype/dejavu/"
for link in "$root"/usr/share/threepeaks/assets/fonts/*; do
  [[ -f $link ]] || fail "the font link $(basename "$link") leads nowhere"
done

[[ $("$game" --version) == "threepeaks $version" ]] || fail "--version says $("$game" --version)"

# The installed game plays from its own files, and takes the screenshots the
# metainfo file names.
shots=$work/shots
mkdir "$shots"
(cd "$shots" && "$game" --headless --no-ads --screen 720x1280 \
  --script "$source/packaging/screenshots.txt") >"$work/replies.txt" ||
  { cat "$work/replies.txt" >&2; fail "the unpacked game did not play"; }
names=$(grep -o 'screenshots/[a-z_]*\.png' "$metainfo" | sed 's|screenshots/||')
[[ -n $names ]] || fail "the metainfo file names no screenshot"
for name in $names; do
  file "$shots/$name" | grep -q "PNG image data, 720 x 1280" || fail "no screenshot $name"
  [[ $(stat -c %s "$shots/$name") -gt 100000 ]] || fail "the screenshot $name has no pictures"
done
echo "package_test: $(basename "$deb") built, checked, unpacked and played ($(echo $names))"
