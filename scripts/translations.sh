#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the sources and
# lists every text a catalogue does not translate yet.
#
#   bash scripts/translations.sh [BUILD_DIR]     (default: build)
#
# A text new in the sources comes into each catalogue marked unfinished; a
# text no source has any more goes. Translate the unfinished entries (with
# Qt Linguist, `linguist translations/quarrion_de.ts`, or in a text editor:
# fill in the <translation> and drop type="unfinished"), then run this again
# until it lists nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DQUARRION_GUI=ON -DQUARRION_BENCH=OFF
cmake --build "$build" --target quarrion_template_texts
cmake --build "$build" --target update_translations
if (cd "$build" && ctest -R '^Translations\.' --output-on-failure); then
  echo "every catalogue translates every text"
else
  exit 1
fi
