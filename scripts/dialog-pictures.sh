#!/usr/bin/env bash
# Draws the property dialogs and the function editor from their templates
# into docs/dialogs/ (or the directory given), one <template>.png each, on
# Qt's offscreen platform. The build tree is ./build, or QUARRION_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QUARRION_BUILD_DIR:-$root/build}
out=${1:-$root/docs/dialogs}

bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARRION_GUI=ON >/dev/null
cmake --build "$build" --target quarrion_dialog_pictures
QT_QPA_PLATFORM=offscreen "$build/ui/quarrion_dialog_pictures" "$out"
