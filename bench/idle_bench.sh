#!/usr/bin/env bash
# CPU used by the game idling on its home screen in a real X window (Xvfb):
# the game's user and system time from /proc over a stretch of idling, as a
# share of one core, and the X server's beside it. The goal is under 1 %.
#   idle_bench.sh THREEPEAKS [SECONDS]   (default 30 seconds)
set -euo pipefail

game=${1:-}
seconds=${2:-30}
if [[ ! -x $game ]]; then
  echo "usage: idle_bench.sh THREEPEAKS [SECONDS]" >&2
  exit 2
fi
command -v Xvfb >/dev/null || { echo "idle_bench: needs Xvfb (Debian package xvfb)" >&2; exit 2; }

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/xvfb.sh"

start_xvfb || { echo "idle_bench: Xvfb did not start" >&2; exit 1; }

SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$game" --prefs "$work/prefs.sqlite3" --window 720x1280 >"$work/game.log" 2>&1 &
game_pid=$!

# utime + stime of a process, in clock ticks (the fields after the name).
ticks() {
  local fields
  read -r -a fields <<<"$(sed 's/.*) //' "/proc/$1/stat")"
  echo $((fields[11] + fields[12]))
}

# The loading screen's second, the home screen's fade-in, and a margin.
sleep 3
kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; echo "idle_bench: the game ended" >&2; exit 1; }
game_before=$(ticks "$game_pid")
xvfb_before=$(ticks "$xvfb_pid")
started=$(date +%s.%N)
sleep "$seconds"
game_after=$(ticks "$game_pid")
xvfb_after=$(ticks "$xvfb_pid")
ended=$(date +%s.%N)

hz=$(getconf CLK_TCK)
awk -v g=$((game_after - game_before)) -v x=$((xvfb_after - xvfb_before)) -v hz="$hz" \
  -v t0="$started" -v t1="$ended" 'BEGIN {
    wall = t1 - t0
    printf "idle on the home screen for %.1f s (720 x 1280 window, software renderer, Xvfb)\n", wall
    printf "  game:     %6.3f s of CPU = %5.2f %% of a core (goal: under 1 %%)\n", g / hz, 100 * g / hz / wall
    printf "  X server: %6.3f s of CPU = %5.2f %% of a core\n", x / hz, 100 * x / hz / wall
  }'
