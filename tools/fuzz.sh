#!/usr/bin/env bash
# Fuzzes the three readers of outside input with libFuzzer under ASan and
# UBSan: the save reader, the scene loader and the play-script reader.
#
#   tools/fuzz.sh [SECONDS] [TARGET ...]     (default: 60 s each, all three, in parallel)
#
# Needs clang (tools/setup.sh does not install it: CI only replays the kept
# inputs). Seeds come from the real files; the corpora grow under
# build/fuzz/corpus/<target>; a crash, leak or hang is written to
# build/fuzz/findings/<target>/ and the run fails. Keep each finding as a
# regression input in tests/fuzz/inputs/<target>/ (CI replays them all).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(save_reader scene_loader play_script)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAFE_FUZZ=ON \
  -DCAFE_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"${JOBS:-4}" --target "${targets[@]/%/_fuzz}" >/dev/null

# Seeds: a real save from a walkthrough, the real scene files, the real play scripts.
seeds=build/fuzz/seeds
mkdir -p "$seeds/save_reader" "$seeds/scene_loader" "$seeds/play_script"
if [ ! -f "$seeds/save_reader/walkthrough.json" ]; then
  tmp=$(mktemp -d)
  build/fuzz/cafe-escape --headless --script tests/scripts/hall/walkthrough.play --scene KALDERUNE \
    --data-dir "$tmp" >/dev/null 2>&1 || true
  cp "$tmp/save.json" "$seeds/save_reader/walkthrough.json" 2>/dev/null || true
  rm -rf "$tmp"
fi
for f in data/scenes/*/*.json; do cp "$f" "$seeds/scene_loader/$(basename "$(dirname "$f")")_$(basename "$f")"; done
for f in tests/scripts/*/*.play; do cp "$f" "$seeds/play_script/$(basename "$(dirname "$f")")_$(basename "$f")"; done

declare -A maxLen=([save_reader]=16384 [scene_loader]=65536 [play_script]=4096)
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" "build/fuzz/findings/$t"
  nice -n 10 "build/fuzz/tests/fuzz/${t}_fuzz" "build/fuzz/corpus/$t" "$seeds/$t" "tests/fuzz/inputs/$t" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -max_len="${maxLen[$t]}" \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$t/" >"build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${targets[$i]}: a finding, see build/fuzz/${targets[$i]}.log and build/fuzz/findings/${targets[$i]}/"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "build/fuzz/${targets[$i]}.log" | sed "s/^/${targets[$i]}: /" || true
done
exit $status
