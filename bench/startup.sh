#!/usr/bin/env bash
# Start-up of the editor with the default tile set: the time from main() to
# the first painted frame of the map view (the median of several runs of
# bench/startup_probe.cpp), and the peak memory of the program itself, from
# /usr/bin/time -v. Runs on a virtual X screen when xvfb-run is there, else on
# Qt's offscreen platform.
#
#   bash bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QUARRION_BUILD_DIR:-$root/build}
runs=${1:-5}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_GUI=ON >/dev/null
cmake --build "$build" --target quarrion quarrion_startup_probe quarrion_gfx >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/gfx" "$work/gfx"
mkdir -p "$work/levels" "$work/templates"
printf '[PATHS]\r\n%s\r\n%s\r\n' "$work/levels" "$work/templates" >"$work/vexloredit.ini"
cd "$work"

if command -v xvfb-run >/dev/null; then
  wrap=(xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -dpi 96")
  export QT_QPA_PLATFORM=xcb
  where="Xvfb"
else
  wrap=()
  export QT_QPA_PLATFORM=offscreen
  where="offscreen"
fi

times=()
for _ in $(seq 1 "$runs"); do
  t=$("${wrap[@]}" "$build/bench/quarrion_startup_probe" 2>/dev/null | sed -n 's/^first frame \([0-9.]*\) ms$/\1/p' || true)
  times+=("$t")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')

# The program itself, left running for three seconds after its first frame,
# then ended; time -v still reports its peak.
peak=$("${wrap[@]}" /usr/bin/time -v timeout -s TERM 3 "$build/ui/quarrion" 2>&1 >/dev/null |
  sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' || true)
probe_peak=$("${wrap[@]}" /usr/bin/time -v "$build/bench/quarrion_startup_probe" 2>&1 >/dev/null |
  sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' || true)
tiles=$(ls "$work/gfx" | wc -l)

echo "start-up on $where, $tiles tile files, $runs runs"
echo "  main() to first painted frame: median ${median} ms (runs: ${times[*]})"
echo "  peak memory: program ${peak} kB, probe at its first frame ${probe_peak} kB"
