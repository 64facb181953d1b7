#!/usr/bin/env bash
# Takes docs/connections.png: the editor on a virtual X screen (Xvfb) with a
# small wired level opened through its Open dialog, View > Show Connections
# on (as a run before left it) and the pointer resting on a switch, so the
# status bar tells its wiring. Made as scripts/screenshot.sh makes
# docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
QUARRION_EXTRA_PACKAGES="imagemagick x11-utils xdotool ${QUARRION_EXTRA_PACKAGES:-}" bash scripts/install-deps.sh
bash scripts/run-editor.sh --prepare
build=${QUARRION_BUILD_DIR:-$root/build}
run=${QUARRION_RUN_DIR:-$root/run}
out=${1:-$root/docs/connections.png}
mkdir -p "$(dirname "$out")"
# The editor keeps Show Connections between runs: in a settings directory of
# this run's own, not the user's.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/quarrion"
printf '[General]\nshowConnections=true\n' >"$config/quarrion/view.ini"

# The wired level: a switch opening a door and removing a brick, a four-way
# switch setting a stone around itself in each of its four sets, a switch
# aimed at the door itself, a timer calling a lamp function, and a switch
# aimed at nothing.
demo="$run/levels/connections_demo.lua"
{
  printf -- '-- NAME=Connections Demo\r\n-- AUTHOR=Quarrion\r\n\r\nlevelw=20\r\nlevelh=13\r\n\r\n'
  printf 'local flag = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}\r\ncreate_world( levelw, levelh)\r\n'
  for y in $(seq 0 12); do
    for x in $(seq 0 19); do printf 'set_floor("fl-wood", %02d, %02d)\r\n' "$x" "$y"; done
  done
  for x in $(seq 0 19); do printf 'set_stone("st-brick", %02d, 00)\r\nset_stone("st-brick", %02d, 12)\r\n' "$x" "$x"; done
  for y in $(seq 1 11); do printf 'set_stone("st-brick", 00, %02d)\r\nset_stone("st-brick", 19, %02d)\r\n' "$y" "$y"; done
  printf 'set_stone("st-switch", 03, 03, {target="opendoor", action="callback"})\r\n'
  printf 'set_stone("st-door-h", 09, 02, {name="door1"})\r\n'
  printf 'set_stone("st-grate1", 06, 07)\r\n'
  printf 'set_stone("st-fourswitch", 14, 06, {target="turn", action="callback"})\r\n'
  printf 'set_stone("st-switch", 16, 02, {target="door1", action="openclose"})\r\n'
  printf 'set_stone("st-timer", 04, 10, {target="lamp", action="callback"})\r\n'
  printf 'set_stone("st-laser-e", 10, 10, {name="laser"})\r\n'
  printf 'set_stone("st-switch", 07, 10, {target="nowhere", action="callback"})\r\n'
  printf 'set_actor("ac-blackball", 02.5, 06.5)\r\n'
  printf '\r\n\r\nfunction opendoor()\r\n%%flag[1] = %%flag[1] + 1\r\nif %%flag[1] == 1 then %%flag[1] = 0\r\nend\r\n'
  printf 'if %%flag[1] == 0 then\r\nvexlor.SendMessage(vexlor.GetNamedObject("door1"), "openclose", "");\r\nkill_stone(6, 7);\r\nend\r\nend\r\n'
  printf '\r\n\r\nfunction turn()\r\n%%flag[2] = %%flag[2] + 1\r\nif %%flag[2] == 4 then %%flag[2] = 0\r\nend\r\n'
  printf 'if %%flag[2] == 0 then\r\nset_stone("st-wood", "14", "3");\r\n'
  printf 'elseif %%flag[2] == 1 then\r\nset_stone("st-wood", "17", "6");\r\n'
  printf 'elseif %%flag[2] == 2 then\r\nset_stone("st-wood", "14", "9");\r\n'
  printf 'elseif %%flag[2] == 3 then\r\nset_stone("st-wood", "11", "6");\r\nend\r\nend\r\n'
  printf '\r\n\r\nfunction lamp()\r\n%%flag[3] = %%flag[3] + 1\r\nif %%flag[3] == 1 then %%flag[3] = 0\r\nend\r\n'
  printf 'if %%flag[3] == 0 then\r\nvexlor.SendMessage(vexlor.GetNamedObject("laser"), "onoff", "");\r\nend\r\nend\r\n'
  for _ in $(seq 1 9); do printf '\r\n'; done
} >"$demo"

XDG_CONFIG_HOME="$config" xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -dpi 96" bash -c '
  set -euo pipefail
  cd "$1"
  QT_QPA_PLATFORM=xcb "$2" &
  editor=$!
  for _ in $(seq 1 50); do
    sleep 0.2
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Quarrion 1.0\""; then break; fi
  done
  sleep 1
  window=$(xdotool search --name "^Quarrion 1.0\$" | head -1)
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool key ctrl+o
  sleep 1.5
  xdotool type --delay 20 connections_demo.lua
  xdotool key Return
  sleep 1.5
  # The pointer on the switch at (3, 3): the map starts 9 pixels into the
  # client area, under the menu bar of about 24 pixels.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 9 + 3 * 32 + 16)) $((Y + 9 + 3 * 32 + 16 + 24))
  sleep 0.6
  import -window root png:- | convert png:- -trim +repage -bordercolor black -border 12 "$3"
  kill "$editor"
  wait "$editor" 2>/dev/null || true
' _ "$run" "$build/ui/quarrion" "$out"
echo "wrote $out"
