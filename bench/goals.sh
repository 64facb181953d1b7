#!/usr/bin/env bash
# The speed and memory goals in one run, as a table: reading a full level and
# a 16 MiB one beside Lua 5.4, writing beside one fwrite, the view paint beside
# QPainter, the heap a full-grid Fill step keeps, and the start-up and its
# peak memory beside an empty Qt window (bench/startup.sh). Each row gives
# the minimum and the median of its rounds.
#
#   bash bench/goals.sh [start-up runs]
#
# QUARRION_BUILD_DIR names a configured build tree (default build/), best a
# Release one with the GUI and the benchmarks; it is built with at most
# QUARRION_BENCH_JOBS jobs (default 4) and never reconfigured.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QUARRION_BUILD_DIR:-$root/build}
jobs=${QUARRION_BENCH_JOBS:-4}
cmake --build "$build" -j "$jobs" --target quarrion_bench quarrion_bench_gui >/dev/null

json=$(mktemp -d)
trap 'rm -rf "$json"' EXIT
"$build/bench/quarrion_bench" --benchmark_format=json \
  --benchmark_filter='^(BM_ReadFullLevelVsLua|BM_Read16MiBLevelVsLua|BM_LevelWriterVsFwrite|BM_FillStepMemory)(/|$)' \
  >"$json/core.json" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/quarrion_bench_gui" --benchmark_format=json \
  --benchmark_filter='^(BM_FullViewPaintVsQPainter|BM_MaximisedViewPaintVsQPainter|BM_ZoomTo400AndBackVsQPainter)(/|$)' \
  >"$json/gui.json" 2>/dev/null

python3 - "$json/core.json" "$json/gui.json" <<'PY'
import json, sys
rows = {}
for path in sys.argv[1:]:
    for b in json.load(open(path))["benchmarks"]:
        rows[b["name"].split("/")[0]] = b
def ratio(name, what):
    b = rows[name]
    print(f"| {what} | {b['ratio_min']:.2f}x | {b['ratio_median']:.2f}x | <= {b['goal']:.2f}x | "
          f"{'met' if b['ratio_median'] <= b['goal'] else 'MISSED'} |")
print("| what | min | median | goal | |")
print("|---|---|---|---|---|")
ratio("BM_ReadFullLevelVsLua", f"read a {rows['BM_ReadFullLevelVsLua']['file_kB']:.0f} KB full level / Lua 5.4")
ratio("BM_Read16MiBLevelVsLua", f"read a {rows['BM_Read16MiBLevelVsLua']['file_kB'] / 1024:.0f} MiB level / Lua 5.4")
ratio("BM_LevelWriterVsFwrite", "write (format + write) / one fwrite")
ratio("BM_FullViewPaintVsQPainter", "view paint 20 x 13 / QPainter, ARGB32 premultiplied")
ratio("BM_MaximisedViewPaintVsQPainter", "view paint maximised on 1920 x 1080 / QPainter")
for name, what in (("BM_MaximisedViewPaintVsQPainter", "view paint maximised on 1920 x 1080"),
                   ("BM_ZoomTo400AndBackVsQPainter", "zoom to 400 % and back, a paint each way")):
    b = rows[name]
    print(f"| {what} | {b['ours_min_ms']:.2f} ms | {b['ours_median_ms']:.2f} ms | <= {b['goal_ms']:.0f} ms | "
          f"{'met' if b['ours_median_ms'] <= b['goal_ms'] else 'MISSED'} |")
b = rows["BM_FillStepMemory"]
print(f"| heap one full-grid Fill step keeps | {b['heap_kept_MB']:.3f} MB | (one step) | <= 0.1 MB | "
      f"{'met' if b['heap_kept_MB'] <= 0.1 else 'MISSED'} |")
PY
bash bench/startup.sh "${1:-11}"
