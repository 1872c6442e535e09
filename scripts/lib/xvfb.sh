# A private X display for the real-window test and the idle benchmark, and the
# clean-up of everything started under it. Source it, then call start_xvfb; set
# game_pid to the game's process so that it is stopped too.
work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Starts Xvfb on a display nobody uses (Xvfb picks the number and writes it to
# fd 3) and exports DISPLAY; fails when it has not come up within 10 s.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  [[ -s $work/display ]] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
}
