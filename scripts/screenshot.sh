#!/usr/bin/env bash
# Takes docs/screenshot.png: the editor as it starts, on a virtual X screen
# (Xvfb), photographed with ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
QUARRION_EXTRA_PACKAGES="imagemagick x11-utils ${QUARRION_EXTRA_PACKAGES:-}" bash scripts/install-deps.sh
bash scripts/run-editor.sh --prepare
build=${QUARRION_BUILD_DIR:-$root/build}
run=${QUARRION_RUN_DIR:-$root/run}
out=${1:-$root/docs/screenshot.png}
mkdir -p "$(dirname "$out")"

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -dpi 96" bash -c '
  set -euo pipefail
  cd "$1"
  QT_QPA_PLATFORM=xcb "$2" &
  editor=$!
  # The editor is up once its main window is mapped; give it a few seconds.
  for _ in $(seq 1 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "Quarrion 1.0"; then break; fi
  done
  sleep 1
  import -window root "$3"
  kill "$editor"
  wait "$editor" 2>/dev/null || true
' _ "$run" "$build/shell/quarrion" "$out"
echo "wrote $out"
