#!/usr/bin/env bash
# Takes docs/screenshot.png: the editor on a virtual X screen (Xvfb) with a
# small demo level opened through its own Open dialog (keys sent with
# xdotool), photographed with ImageMagick's import and trimmed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
QUARRION_EXTRA_PACKAGES="imagemagick x11-utils xdotool ${QUARRION_EXTRA_PACKAGES:-}" bash scripts/install-deps.sh
bash scripts/run-editor.sh --prepare
build=${QUARRION_BUILD_DIR:-$root/build}
run=${QUARRION_RUN_DIR:-$root/run}
out=${1:-$root/docs/screenshot.png}
mkdir -p "$(dirname "$out")"

# The demo level: a walled room with a pond, slopes, oxyd stones of four
# colours, a few items and two marbles.
demo="$run/levels/screenshot_demo.lua"
{
  printf -- '-- NAME=Screenshot Demo\r\n-- AUTHOR=Quarrion\r\n\r\nlevelw=20\r\nlevelh=13\r\n\r\n'
  printf 'create_world( levelw, levelh)\r\n'
  for y in $(seq 0 12); do
    for x in $(seq 0 19); do
      floor=fl-wood
      if [ "$x" -ge 12 ] && [ "$x" -le 16 ] && [ "$y" -ge 7 ] && [ "$y" -le 10 ]; then floor=fl-water; fi
      if [ "$y" -le 3 ] && [ "$x" -ge 2 ] && [ "$x" -le 7 ]; then floor=fl-sand; fi
      printf 'set_floor("%s", %02d, %02d)\r\n' "$floor" "$x" "$y"
    done
  done
  for x in $(seq 0 19); do printf 'set_stone("st-brick", %02d, 00)\r\nset_stone("st-brick", %02d, 12)\r\n' "$x" "$x"; done
  for y in $(seq 1 11); do printf 'set_stone("st-brick", 00, %02d)\r\nset_stone("st-brick", 19, %02d)\r\n' "$y" "$y"; done
  c=0
  for at in "04 05" "09 02" "15 03" "08 09"; do
    set -- $at
    printf 'set_stone("st-oxyd", %s, %s, {color="%d"})\r\n' "$1" "$2" "$c"
    c=$((c + 1))
  done
  printf 'set_stone("st-door-h", 10, 06)\r\nset_stone("st-switch", 06, 10)\r\nset_stone("st-grate1", 11, 06)\r\n'
  printf 'set_floor("fl-gradient1", 12, 02)\r\nset_floor("fl-gradient2", 13, 02)\r\nset_floor("fl-gradient3", 14, 02)\r\n'
  printf 'set_item("it-key", 03, 08)\r\nset_item("it-coin1", 17, 05)\r\nset_item("it-hammer", 05, 02)\r\nset_item("it-umbrella", 16, 10)\r\n'
  printf 'set_actor("ac-blackball", 03.5, 06.5)\r\nset_actor("ac-whiteball", 07.5, 06.5)\r\n'
} >"$demo"

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -dpi 96" bash -c '
  set -euo pipefail
  cd "$1"
  QT_QPA_PLATFORM=xcb "$2" &
  editor=$!
  # The editor is up once its main window is mapped.
  for _ in $(seq 1 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Quarrion 1.0\""; then break; fi
  done
  sleep 1
  # There is no window manager to give the main window the keyboard: give it
  # directly, then open the demo level with Ctrl+O and type its name into the
  # Open dialog, which takes the keyboard as it opens.
  xdotool search --name "^Quarrion 1.0\$" windowfocus --sync
  sleep 0.3
  xdotool key ctrl+o
  sleep 1.5
  xdotool type --delay 20 screenshot_demo.lua
  xdotool key Return
  sleep 1.5
  # The pointer rests over the map, so the position display shows a cell.
  xdotool mousemove 420 330
  sleep 0.5
  # The screen less its empty black margin, with a small border kept.
  import -window root png:- | convert png:- -trim +repage -bordercolor black -border 12 "$3"
  kill "$editor"
  wait "$editor" 2>/dev/null || true
' _ "$run" "$build/ui/quarrion" "$out"
echo "wrote $out"
