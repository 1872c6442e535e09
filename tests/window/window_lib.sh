# What the real-window tests share: skipping when a tool is missing, failing
# with the logs of the run, waiting for a condition, and the centre of a
# rectangle the headless driver located. Source it; it sources the private X
# display's helpers (scripts/lib/xvfb.sh), whose `work` folder holds the logs.

skip() {
  echo "SKIPPED: $1"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed (Debian package xdotool)"

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

fail() {
  echo "FAILED: $1" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Tries `condition` every tenth of a second for up to `seconds`.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The centre of the rectangle in a driver reply {"x":..,"y":..,"w":..,"h":..}.
centre() {
  local reply=$1 x y w h
  x=$(grep -o '"x":[-0-9.e]*' <<<"$reply" | cut -d: -f2)
  y=$(grep -o '"y":[-0-9.e]*' <<<"$reply" | cut -d: -f2)
  w=$(grep -o '"w":[-0-9.e]*' <<<"$reply" | cut -d: -f2)
  h=$(grep -o '"h":[-0-9.e]*' <<<"$reply" | cut -d: -f2)
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" 'BEGIN { printf "%d %d", x + w / 2, y + h / 2 }'
}
