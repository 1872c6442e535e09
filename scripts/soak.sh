#!/usr/bin/env bash
# The long soak: scripts/soak.sh FRAMES SEEDS [JOBS] builds the game with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and plays
# FRAMES frames in all, split over seeds 1 to SEEDS, JOBS seeds at a time
# (default 3). Each seed plays on a preferences file of its own, restarting
# when the game quits. Prints one line per seed and a summary; exits 1 when a
# seed failed a check, crashed or hung.
set -euo pipefail
cd "$(dirname "$0")/.."

frames=${1:?usage: scripts/soak.sh FRAMES SEEDS [JOBS]}
seeds=${2:?usage: scripts/soak.sh FRAMES SEEDS [JOBS]}
jobs=${3:-3}
per_seed=$(((frames + seeds - 1) / seeds))

if [[ ! -f build-asan/build.ninja ]]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_COMPILER=clang++-14 -DTP_SANITIZE=ON -DTP_ASSETS=OFF -DTP_BENCH=OFF >/dev/null
fi
cmake --build build-asan --target threepeaks_soak -j "$jobs" >/dev/null

out=$(mktemp -d /tmp/tp-soak.XXXXXX)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
start=$(date +%s)
seq 1 "$seeds" | xargs -P "$jobs" -I{} sh -c \
  'build-asan/threepeaks_soak '"$per_seed"' {} '"$out"'/prefs-{}.sqlite3 >'"$out"'/seed-{}.json 2>'"$out"'/seed-{}.log; echo $? >'"$out"'/seed-{}.rc'
elapsed=$(($(date +%s) - start))

failed=0
for seed in $(seq 1 "$seeds"); do
  rc=$(cat "$out/seed-$seed.rc")
  if [[ $rc != 0 ]]; then
    failed=$((failed + 1))
    echo "seed $seed FAILED (exit $rc):"
    sed 's/^/  /' "$out/seed-$seed.log" | head -60
  fi
done
# One line a seed, then the totals: frames, the sets of screens seen together
# and how many of the buttons were touched.
python3 - "$out" "$seeds" "$elapsed" "$failed" <<'SUMMARY'
import collections, json, sys
out, seeds, elapsed, failed = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
total = collections.Counter()
screens = collections.Counter()
buttons = collections.Counter()
for seed in range(1, seeds + 1):
    text = open(f"{out}/seed-{seed}.json").read().strip()
    line = json.loads(text) if text else {}
    print("seed", seed, {k: line.get(k) for k in
                         ("frames", "actions", "restarts", "probes", "failures", "seconds", "slowestFrame",
                          "slowestFrameAfter")})
    for key in ("frames", "actions", "restarts", "probes"):
        total[key] += line.get(key, 0)
    total["slowestFrame"] = max(total["slowestFrame"], line.get("slowestFrame", 0))
    screens.update(line.get("screenSets", {}))
    buttons.update(line.get("buttons", {}))
print("screens seen together:", dict(sorted(screens.items())))
print(f"buttons touched: {len(buttons)} different ones, {sum(buttons.values())} touches")
print(f"soak: {total['frames']} frames over {seeds} seeds in {elapsed}s, {total['actions']} actions, "
      f"{total['restarts']} restarts, {total['probes']} probes, slowest frame "
      f"{total['slowestFrame'] * 1000:.1f} ms, {failed} failed (logs in {out})")
SUMMARY
[[ $failed == 0 ]]
