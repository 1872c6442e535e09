#!/usr/bin/env bash
# The game installed into a fresh prefix runs from there: it plays headless
# and draws a screenshot with the installed art, the desktop entry and icon
# are in place, and a copy whose files are missing says so and exits 2.
#   install_test.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

game=$prefix/bin/threepeaks
for file in "$game" "$prefix/share/threepeaks/scenes/play.json" \
            "$prefix/share/threepeaks/assets/sprites.json" \
            "$prefix/share/threepeaks/assets/sounds/sounds.json" \
            "$prefix/share/applications/threepeaks.desktop" \
            "$prefix/share/icons/hicolor/256x256/apps/threepeaks.png" \
            "$prefix/share/icons/hicolor/48x48/apps/threepeaks.png" \
            "$prefix/share/icons/hicolor/scalable/apps/threepeaks.svg" \
            "$prefix/share/metainfo/com.threepeaks.solitaire.metainfo.xml" \
            "$prefix/share/man/man6/threepeaks.6.gz" \
            "$prefix/share/threepeaks/assets/fonts/DejaVuSans.ttf"; do
  [[ -e $file ]] || fail "not installed: ${file#$prefix/}"
done
grep -q '^Exec=threepeaks$' "$prefix/share/applications/threepeaks.desktop" ||
  fail "the desktop entry does not start the game"

# The installed game plays from its own files, wherever the build is.
script=$prefix/script.txt
printf '%s\n' 'pref set HOW_TO_PLAY int 1' 'wait 1.1' 'tap @HomeController.OnButtonClassisClick' 'wait 2' \
  'expect screens.PlayGame == true' "screenshot $prefix/shot.png" >"$script"
(cd / && "$game" --headless --script "$script") >"$prefix/replies.txt" ||
  { cat "$prefix/replies.txt" >&2; fail "the installed game did not play"; }
[[ $(stat -c %s "$prefix/shot.png") -gt 100000 ]] || fail "the screenshot has no pictures"

# Without its art, a window would be blank: the game says why and exits 2.
mv "$prefix/share/threepeaks/assets" "$prefix/share/threepeaks/assets.away"
status=0
SDL_VIDEODRIVER=dummy "$game" --prefs :memory: 2>"$prefix/err.txt" || status=$?
[[ $status -eq 2 ]] || fail "started without its pictures: exit status $status, not 2"
grep -q "pictures are missing" "$prefix/err.txt" || fail "no clear message: $(cat "$prefix/err.txt")"

# Without its screens, headless too.
mv "$prefix/share/threepeaks/scenes" "$prefix/share/threepeaks/scenes.away"
status=0
"$game" --headless --script "$script" >/dev/null 2>"$prefix/err.txt" || status=$?
[[ $status -eq 2 ]] || fail "started without its screens: exit status $status, not 2"
grep -q "screens are missing" "$prefix/err.txt" || fail "no clear message: $(cat "$prefix/err.txt")"
echo "install_test: installed, played and refused to start without its files"
