#!/bin/sh
# The whole-day benchmarks of two builds side by side, in one run: "before"
# is a commit (main by default) with this tree's day bench laid over it,
# "after" is this tree as it stands. Both are Release builds of their own
# under build-porovnani/; each day runs in a process of its own, the two
# builds in turn, and a table of the figures follows.
#
#   bench/porovnej_den.sh [commit] [runs]
#
# With several runs each figure is the median of the runs. Honours
# CCACHE_DIR and JOBS (default 3).
set -e
koren=$(cd "$(dirname "$0")/.." && pwd)
pred=${1:-main}
behu=${2:-1}
jobs=${JOBS:-3}
prac=$koren/build-porovnani
# The day bench and what it needs beyond the system itself.
lavice="bench/provoz_bench.cpp bench/alokace.h bench/alokace.cpp tests/lifecycle/provoz00.h tests/lifecycle/provoz09.h"

spoustec=""
if command -v ccache >/dev/null 2>&1; then
  spoustec="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi

postav() {  # source folder, build folder
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DSIM_WERROR=ON -DSIM_TESTS=OFF $spoustec >/dev/null
  cmake --build "$2" -j"$jobs" --target simbench >/dev/null
}

rm -rf "$prac/pred-zdroj"
mkdir -p "$prac/pred-zdroj"
git -C "$koren" archive "$pred" | tar -x -C "$prac/pred-zdroj"
for f in $lavice; do
  mkdir -p "$(dirname "$prac/pred-zdroj/$f")"
  cp "$koren/$f" "$prac/pred-zdroj/$f"
done
postav "$prac/pred-zdroj" "$prac/pred"
postav "$koren" "$prac/po"

vysledky=$(mktemp -d)
dny=$("$prac/po/bench/simbench" --benchmark_list_tests | grep '^BM_DenProvozu' | sed 's|/.*||' | sort -u)
for den in $dny; do
  i=1
  while [ "$i" -le "$behu" ]; do
    for sestaveni in pred po; do
      (cd "$vysledky" && "$prac/$sestaveni/bench/simbench" --benchmark_filter="^$den/" \
        --benchmark_format=json >"$vysledky/$den.$sestaveni.$i.json" 2>/dev/null)
    done
    i=$((i + 1))
  done
done

python3 - "$vysledky" "$pred" $dny <<'PY'
import glob, json, statistics, sys
slozka, pred, dny = sys.argv[1], sys.argv[2], sys.argv[3:]
pole = ["sim_s_per_cpu_s", "tick_mean_us", "tick_p999_us", "tick_worst_us", "nowrite_tick_mean_us",
        "nowrite_tick_p999_us", "nowrite_tick_worst_us", "program_nowrite_tick_p999_us",
        "program_nowrite_tick_worst_us", "allocs_per_tick", "steady_allocs_per_tick",
        "steady_ticks_allocating", "peak_rss_kib", "score", "routes_set"]
for den in dny:
    print(f"{den}: before = {pred}, after = this tree")
    print(f"  {'figure':30} {'before':>14} {'after':>14}")
    hodnoty = {}
    for s in ("pred", "po"):
        behy = [json.load(open(f))["benchmarks"][0] for f in sorted(glob.glob(f"{slozka}/{den}.{s}.*.json"))]
        hodnoty[s] = {p: statistics.median(b[p] for b in behy) for p in pole}
    for p in pole:
        print(f"  {p:30} {hodnoty['pred'][p]:14.2f} {hodnoty['po'][p]:14.2f}")
PY
rm -rf "$vysledky"
