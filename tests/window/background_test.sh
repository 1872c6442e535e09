#!/usr/bin/env bash
# The game's clock in a real X window that is taken off the screen: a Classic
# deal is dealt and a card drawn, the window is unmapped for six seconds (the
# window system tells the game it is hidden) and mapped again, and a second
# card is drawn at once. The deal's time saved with the second draw must be
# that of the first plus the moments the game was in sight, not the six
# seconds it was hidden.
#   background_test.sh THREEPEAKS PREFS_PEEK
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

game=${1:-}
peek=${2:-}
size=540x960
if [[ ! -x $game || ! -x $peek ]]; then
  echo "usage: background_test.sh THREEPEAKS PREFS_PEEK (both executable)" >&2
  exit 2
fi

source "$(dirname "${BASH_SOURCE[0]}")/window_lib.sh"

start_xvfb || fail "Xvfb did not start"

"$game" --headless --screen "$size" --script - >"$work/layout.json" 2>"$work/layout.log" <<EOF ||
pref set HOW_TO_PLAY int 1
wait 1.1
locate @HomeController.OnButtonClassisClick
tap @HomeController.OnButtonClassisClick
wait 3
locate @PlayGameController.OnDrawClick
EOF
  fail "the headless driver could not lay the screens out: $(cat "$work/layout.json")"
read -r classic_x classic_y <<<"$(centre "$(sed -n 3p "$work/layout.json")")"
read -r stock_x stock_y <<<"$(centre "$(sed -n 6p "$work/layout.json")")"

# A player who has closed how to play: the home screen is in front.
echo 'pref set HOW_TO_PLAY int 1' | "$game" --headless --prefs "$work/prefs.sqlite3" >/dev/null ||
  fail "could not prepare the store"
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$game" --prefs "$work/prefs.sqlite3" --window "$size" >"$work/game.log" 2>&1 &
game_pid=$!

find_window() {
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  [[ -n $window ]]
}
wait_for 10 find_window || fail "no window of the game appeared"
sleep 2  # the loading screen

peek() { "$peek" "$work/prefs.sqlite3" "$1" 2>/dev/null; }
moves_at_least() { local n; n=$(peek MOVE1) && ((n >= $1)); }

xdotool mousemove --window "$window" "$classic_x" "$classic_y" click 1
wait_for 10 moves_at_least 1 || fail "no deal was saved after clicking Classic"
sleep 1
xdotool mousemove --window "$window" "$stock_x" "$stock_y" click 1
wait_for 5 moves_at_least 2 || fail "the first draw did not reach the store"
first=$(peek TIMEPLAY1)

timeout 10 xdotool windowunmap --sync "$window" || fail "xdotool windowunmap did not finish"
sleep 6
timeout 10 xdotool windowmap --sync "$window" || fail "xdotool windowmap did not finish"
sleep 0.3
xdotool mousemove --window "$window" "$stock_x" "$stock_y" click 1
wait_for 5 moves_at_least 3 || fail "the draw after the window came back did not reach the store"
second=$(peek TIMEPLAY1)

# In sight between the two draws: about a second, never the six hidden ones.
((second - first <= 3)) ||
  fail "the clock ran while the window was hidden: $first s at the first draw, $second s at the second"
echo "PASSED: the clock stood still while the window was hidden ($first s, then $second s)"
