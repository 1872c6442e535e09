#!/usr/bin/env bash
# The game in a real X window, played with a real mouse: on a display of its
# own, the game starts on a fresh preferences store; once its loading screen
# is over, Classic is clicked, then the stock once the deal is dealt, and the
# game is quit with the back key (Escape) twice. The draw must have reached
# the store: the deal is resumable with two moves, the dealing's own draw and
# the click's. Where to click comes from the headless driver, which lays the
# same screen size out the same way.
#   window_test.sh THREEPEAKS PREFS_PEEK
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

game=${1:-}
peek=${2:-}
size=540x960
if [[ ! -x $game || ! -x $peek ]]; then
  echo "usage: window_test.sh THREEPEAKS PREFS_PEEK (both executable)" >&2
  exit 2
fi

source "$(dirname "${BASH_SOURCE[0]}")/window_lib.sh"
# ImageMagick's own programs: a convert earlier on PATH may be something else.
import=$(command -v import-im6.q16 || command -v import || true)
convert=$(command -v convert-im6.q16 || true)
[[ -n $import && -n $convert ]] || skip "ImageMagick is not installed (Debian package imagemagick)"

start_xvfb || fail "Xvfb did not start"

# A player who has closed how to play: the home screen is in front, in the
# window and in the driver's layout of it.
for store in prefs layout; do
  echo 'pref set HOW_TO_PLAY int 1' | "$game" --headless --prefs "$work/$store.sqlite3" >/dev/null ||
    fail "could not prepare the store"
done

# The home screen, and the play screen after its deal, at the window's size.
"$game" --headless --screen "$size" --prefs "$work/layout.sqlite3" --script - >"$work/layout.json" 2>"$work/layout.log" <<EOF ||
wait 1.1
locate @HomeController.OnButtonClassisClick
screenshot $work/home.png
tap @HomeController.OnButtonClassisClick
wait 3
locate @PlayGameController.OnDrawClick
EOF
  fail "the headless driver could not lay the screens out: $(cat "$work/layout.json")"
read -r classic_x classic_y <<<"$(centre "$(sed -n 2p "$work/layout.json")")"
read -r stock_x stock_y <<<"$(centre "$(sed -n 6p "$work/layout.json")")"

pixel() {
  "$convert" "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}
expected=$(pixel "$work/home.png" "$classic_x" "$classic_y")

SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$game" --prefs "$work/prefs.sqlite3" --window "$size" >"$work/game.log" 2>&1 &
game_pid=$!

find_window() {
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1)
  [[ -n $window ]]
}
wait_for 10 find_window || fail "no window of the game appeared"

# Home is up when the window shows the Classic button as the driver drew it.
home_shown() {
  "$import" -window "$window" "$work/window.png" 2>/dev/null || return 1
  local r g b er eg eb
  read -r r g b <<<"$(pixel "$work/window.png" "$classic_x" "$classic_y")"
  read -r er eg eb <<<"$expected"
  (((r - er) ** 2 + (g - eg) ** 2 + (b - eb) ** 2 < 300))
}
wait_for 10 home_shown || fail "the home screen did not come up (Classic should be $expected)"

moves() { "$peek" "$work/prefs.sqlite3" MOVE1 2>/dev/null; }
moves_at_least() { local n; n=$(moves) && ((n >= $1)); }

xdotool mousemove --window "$window" "$classic_x" "$classic_y" click 1
# The dealing ends with a draw of its own, saved as the deal's first move; the
# stock takes clicks a moment later.
wait_for 10 moves_at_least 1 || fail "no deal was saved after clicking Classic"
sleep 1
xdotool mousemove --window "$window" "$stock_x" "$stock_y" click 1
wait_for 5 moves_at_least 2 || fail "the click on the stock drew no card (MOVE1 is $(moves))"

# The back key to the home screen, and from there out of the game.
# Without a window manager the focus can take a while to arrive on a loaded
# machine, and --sync waits for it without end: a few bounded tries instead.
focused=
for _ in 1 2 3 4 5; do
  timeout 3 xdotool windowfocus --sync "$window" && { focused=1; break; }
done
[[ -n $focused ]] || fail "the window did not take the keyboard's focus"
xdotool key Escape
sleep 0.5
xdotool key Escape
# Ended, or a zombie waiting to be reaped (state Z in /proc).
game_ended() { [[ ! -e /proc/$game_pid/stat ]] || [[ $(sed 's/.*) //' "/proc/$game_pid/stat") == Z* ]]; }
wait_for 5 game_ended || fail "the game did not quit on the back key"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the game exited with status $status"

# The store as the next start of the game reads it.
reply=$("$game" --headless --prefs "$work/prefs.sqlite3" --script - <<EOF
pref get SAVE1
pref get MOVE1
EOF
)
save=$(sed -n 1p <<<"$reply" | grep -o '"int":[0-9-]*' | cut -d: -f2)
move=$(sed -n 2p <<<"$reply" | grep -o '"int":[0-9-]*' | cut -d: -f2)
[[ $save == 1 ]] || fail "the deal is not resumable: SAVE1 is $save"
[[ $move == 2 ]] || fail "the store holds $move moves, not the dealing's draw and the click's"
echo "PASSED: the click's draw is in the store (SAVE1 = $save, MOVE1 = $move)"
