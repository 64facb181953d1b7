#pragma once
// The one font every window of the editor is drawn in. The dialog templates
// are laid out in fixed base units, so the font must be the same on every
// machine: DejaVu Sans Condensed, loaded from its file when it is installed
// (Debian fonts-dejavu-extra), at 11 pixels, which is 8 points at 96 dpi.

#include <QFont>

namespace quarrion {

// Loads the font file once; later calls return the same font. Falls back to
// the application's default family at the same pixel size when the file is missing.
QFont DialogFont();

// Whether DialogFont found DejaVu Sans Condensed.
bool DialogFontIsDejaVu();

}  // namespace quarrion
