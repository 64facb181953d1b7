#!/usr/bin/env bash
# Builds the editor and starts it in a working directory of its own.
#
#   bash scripts/run-editor.sh              install what is missing, build, prepare ./run, start
#   bash scripts/run-editor.sh --prepare    the same without starting the editor
#
# The working directory (./run, or QUARRION_RUN_DIR) holds what the editor
# reads at start-up: the default tile set in "gfx" and "vexloredit.ini", whose
# levels and templates directories are the folders "levels" and "templates"
# beside it. The build tree is ./build, or QUARRION_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QUARRION_BUILD_DIR:-$root/build}
run=${QUARRION_RUN_DIR:-$root/run}

prepare_only=0
case "${1:-}" in
  --prepare) prepare_only=1 ;;
  "") ;;
  *) echo "usage: $0 [--prepare]" >&2; exit 2 ;;
esac

# Debian packages for building and running, installed only when missing.
bash scripts/install-deps.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_GUI=ON >/dev/null
# The editor, the command-line companion the README speaks of, and the tile set.
cmake --build "$build" --target quarrion quarrion-level quarrion_gfx

mkdir -p "$run/levels" "$run/templates"
# A fresh copy, so a rebuilt tile set never mixes with an older one.
rm -rf "$run/gfx"
cp -r "$build/gfx" "$run/gfx"
if [ ! -f "$run/vexloredit.ini" ]; then
  # Absolute paths: the editor makes the levels directory the working
  # directory before its file dialogs, so a relative one would not be found twice.
  printf '[PATHS]\r\n%s\r\n%s\r\n[OPTIONS]\r\nEE_Cursor=1\r\n' "$run/levels" "$run/templates" >"$run/vexloredit.ini"
fi

[ "$prepare_only" -eq 1 ] && exit 0
cd "$run"
exec "$build/ui/quarrion"
