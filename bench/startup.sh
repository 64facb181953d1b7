#!/usr/bin/env bash
# Start-up of the editor with a tile set of 1,000 tiles (the default set and
# copies of its object tiles under other names), beside a QMainWindow with one
# QLabel of the same size built with the same Qt: each timed from before its
# process starts to its first painted frame, in turns, by
# bench/startup_launcher.cpp, which also reports the editor's peak memory at
# its first frame. Runs on a virtual X screen when xvfb-run is there, else on
# Qt's offscreen platform.
#
#   bash bench/startup.sh [runs]
#
# QUARRION_BUILD_DIR names the build tree (default build/). Its configuration
# is used as it is; the probe, the peer, the launcher and the tile set are
# built in it when missing, with at most QUARRION_BENCH_JOBS jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QUARRION_BUILD_DIR:-$root/build}
runs=${1:-11}
jobs=${QUARRION_BENCH_JOBS:-4}

if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "startup.sh: $build is not a configured build tree (configure it with -DQUARRION_GUI=ON)" >&2
  exit 1
fi
cmake --build "$build" -j "$jobs" --target quarrion_startup_probe quarrion_startup_peer quarrion_startup_launcher \
  quarrion_gfx >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/gfx" "$work/gfx"
# Object tiles under new names until there are 1,000 files.
mapfile -t objects < <(cd "$work/gfx" && ls | grep -E '^(fl|st|it|ac)-[^#]*\.bmp$')
n=0
while [ "$(ls "$work/gfx" | wc -l)" -lt 1000 ]; do
  source_tile=${objects[$((n % ${#objects[@]}))]}
  cp "$work/gfx/$source_tile" "$work/gfx/${source_tile:0:3}bench$(printf %04d "$n").bmp"
  n=$((n + 1))
done
mkdir -p "$work/levels" "$work/templates" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
printf '[PATHS]\r\n%s\r\n%s\r\n' "$work/levels" "$work/templates" >"$work/vexloredit.ini"
# The user's own directories stay out of it: the recovery copy and the
# recent levels go to the scratch home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  XDG_RUNTIME_DIR="$work/runtime"
cd "$work"

# The server is told not to reset when its last client leaves: each process
# would otherwise wait at its start for the server to reset after the one
# before, as no server a user runs ever does.
if command -v xvfb-run >/dev/null; then
  wrap=(xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -dpi 96 -noreset")
  export QT_QPA_PLATFORM=xcb
  where="Xvfb"
else
  wrap=()
  export QT_QPA_PLATFORM=offscreen
  where="offscreen"
fi

echo "start-up on $where, $(ls "$work/gfx" | wc -l) tile files"
"${wrap[@]}" "$build/bench/quarrion_startup_launcher" --runs "$runs" --timeout 20 \
  "$build/bench/quarrion_startup_probe" "$build/bench/quarrion_startup_peer"
