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
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTP_SANITIZE=ON -DTP_ASSETS=OFF -DTP_BENCH=OFF >/dev/null
fi
cmake --build build-asan --target threepeaks_soak -j "$jobs" >/dev/null

out=$(mktemp -d /tmp/tp-soak.XXXXXX)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
start=$(date +%s)
seq 1 "$seeds" | xargs -P "$jobs" -I{} sh -c \
  'build-asan/threepeaks_soak '"$per_seed"' {} '"$out"'/prefs-{}.sqlite3 >'"$out"'/seed-{}.json 2>'"$out"'/seed-{}.log; echo $? >'"$out"'/seed-{}.rc'
elapsed=$(($(date +%s) - start))

failed=0
total=0
for seed in $(seq 1 "$seeds"); do
  rc=$(cat "$out/seed-$seed.rc")
  line=$(cat "$out/seed-$seed.json")
  if [[ $rc != 0 ]]; then
    failed=$((failed + 1))
    echo "seed $seed FAILED (exit $rc):"
    sed 's/^/  /' "$out/seed-$seed.log" | head -60
  fi
  count=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1] or "{}").get("frames", 0))' "$line")
  total=$((total + count))
  python3 -c 'import json,sys; d=json.loads(sys.argv[1] or "{}"); print("seed", sys.argv[2], {k: d.get(k) for k in ("frames","actions","restarts","probes","failures","seconds","slowestFrame")})' "$line" "$seed"
done
echo "soak: $total frames over $seeds seeds in ${elapsed}s, $failed failed (logs in $out)"
[[ $failed == 0 ]]
