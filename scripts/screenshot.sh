#!/usr/bin/env bash
# Takes docs/screenshot.png: the editor on a virtual X screen (Xvfb), its
# window filling the screen as a maximised one does, the palette and the mini
# map docked at its right side, and a demo level opened through its own Open
# dialog (keys and clicks sent with xdotool), photographed with ImageMagick's
# import.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
QUARRION_EXTRA_PACKAGES="imagemagick x11-utils xdotool ${QUARRION_EXTRA_PACKAGES:-}" bash scripts/install-deps.sh
bash scripts/run-editor.sh --prepare
build=${QUARRION_BUILD_DIR:-$root/build}
run=${QUARRION_RUN_DIR:-$root/run}
out=${1:-$root/docs/screenshot.png}
mkdir -p "$(dirname "$out")"

# The demo level, of two screens by two: a walled room with a pond, a sand
# corner, slopes, oxyd stones of four colours, a door with its switch, a few
# items and two marbles.
demo="$run/levels/screenshot_demo.lua"
w=39
h=25
{
  printf -- '-- NAME=Screenshot Demo\r\n-- AUTHOR=Quarrion\r\n\r\nlevelw=%d\r\nlevelh=%d\r\n\r\n' "$w" "$h"
  printf 'create_world( levelw, levelh)\r\n'
  for y in $(seq 0 $((h - 1))); do
    for x in $(seq 0 $((w - 1))); do
      floor=fl-wood
      if [ "$x" -ge 22 ] && [ "$x" -le 31 ] && [ "$y" -ge 13 ] && [ "$y" -le 20 ]; then floor=fl-water; fi
      if [ "$y" -le 6 ] && [ "$x" -ge 2 ] && [ "$x" -le 12 ]; then floor=fl-sand; fi
      printf 'set_floor("%s", %02d, %02d)\r\n' "$floor" "$x" "$y"
    done
  done
  for x in $(seq 0 $((w - 1))); do printf 'set_stone("st-brick", %02d, 00)\r\nset_stone("st-brick", %02d, %02d)\r\n' "$x" "$x" $((h - 1)); done
  for y in $(seq 1 $((h - 2))); do printf 'set_stone("st-brick", 00, %02d)\r\nset_stone("st-brick", %02d, %02d)\r\n' "$y" $((w - 1)) "$y"; done
  # An inner wall with a door in it.
  for y in $(seq 1 10); do [ "$y" -ne 6 ] && printf 'set_stone("st-brick", 18, %02d)\r\n' "$y"; done
  c=0
  for at in "04 09" "09 03" "27 04" "14 18" "33 09" "06 20" "24 10" "35 21"; do
    set -- $at
    printf 'set_stone("st-oxyd", %s, %s, {color="%d"})\r\n' "$1" "$2" $((c / 2))
    c=$((c + 1))
  done
  printf 'set_stone("st-door-h", 18, 06, {name="door1"})\r\nset_stone("st-switch", 10, 16, {target="door1", action="openclose"})\r\n'
  printf 'set_stone("st-grate1", 21, 12)\r\nset_stone("st-grate1", 22, 12)\r\n'
  printf 'set_floor("fl-gradient1", 25, 02)\r\nset_floor("fl-gradient2", 26, 02)\r\nset_floor("fl-gradient3", 27, 02)\r\n'
  printf 'set_item("it-key", 05, 14)\r\nset_item("it-coin1", 30, 07)\r\nset_item("it-hammer", 08, 04)\r\nset_item("it-umbrella", 29, 19)\r\n'
  printf 'set_actor("ac-blackball", 05.5, 11.5)\r\nset_actor("ac-whiteball", 13.5, 11.5)\r\n'
} >"$demo"

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -dpi 96" bash -c '
  set -euo pipefail
  cd "$1"
  # A home of its own: the docks start floating and no recovery question
  # comes, whatever an earlier run kept.
  home=$(mktemp -d)
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" QT_QPA_PLATFORM=xcb "$2" &
  editor=$!
  # The editor is up once its main window is mapped.
  for _ in $(seq 1 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Quarrion 1.0\""; then break; fi
  done
  sleep 1
  main=$(xdotool search --name "^Quarrion 1.0\$" | head -1)
  # No window manager maximises it: the window is given the whole screen,
  # which is what maximising does on a screen without panels.
  xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 1280 800
  sleep 0.5
  # A double click on a floating dock'"'"'s title bar docks it: the palette
  # first, then the mini map, which goes below it at the right side.
  dock() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 20)) $((Y + 8)) click --repeat 2 --delay 80 1
    sleep 0.8
  }
  dock "$(xdotool search --onlyvisible --name "^Palette\$" | head -1)"
  dock "$(xdotool search --onlyvisible --name "^Mini Map\$" | head -1)"
  # There is no window manager to give the main window the keyboard: give it
  # directly, then open the demo level with Ctrl+O and type its name into the
  # Open dialog, which takes the keyboard as it opens.
  xdotool windowfocus --sync "$main"
  sleep 0.3
  xdotool key ctrl+o
  sleep 1.5
  xdotool type --delay 20 screenshot_demo.lua
  xdotool key Return
  sleep 1.5
  # The pointer rests over the map, so the position display shows a cell.
  xdotool mousemove 420 330
  sleep 0.5
  # The whole screen: the window fills it.
  import -window root "$3"
  kill "$editor"
  wait "$editor" 2>/dev/null || true
  rm -rf "$home"
' _ "$run" "$build/ui/quarrion" "$out"
echo "wrote $out"
