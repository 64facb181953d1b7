#pragma once
// Rubber bands: the two clicks that tie an actor to another actor or to a
// stone, and the rubber-band window's commands. The link fields the map view
// draws the bands from are derived in levelfile/band_links.h.

#include <string>

#include "levelfile/band_links.h"

namespace quarrion {

struct Editor;
class LevelDocument;

// The band being made and the rubber-band window's state, in the session.
struct BandState {
  int firstCell = -1;     // the first end, while editor.modes.bandClickState is 1
  std::string text;       // the band text made so far
  int nameCounter = 0;    // automatic names "Rub%04d" / "Rub%02d", for the whole run
  int selected = -1;      // the band selected in the list, -1 for none; drawn highlighted
  std::string forceText;  // the window's Force field
};

// A left click on grid cell `cell` in band mode: the first click takes an
// actor as the first end; the second an actor or a stone as the other end,
// and the band is made. Each click is part of one step "Band".
void BandClick(Editor& editor, int cell);

// The first end's cell while band mode is on and a band is started, which
// the view frames until the second click; -1 otherwise.
int BandStartCell(const Editor& editor);

// The rubber-band window. Selecting a band (or none, -1) shows its force and
// draws it highlighted; Set gives the selected band the Force field's text;
// Remove single and Remove all take bands away. Each change is one step.
void SelectBand(Editor& editor, int band);
void SetBandForce(Editor& editor);
void RemoveSelectedBand(Editor& editor);
void RemoveAllBands(Editor& editor);
// The selected band, or -1 when none is or the selection no longer names a band.
int SelectedBand(const LevelDocument& level, const BandState& rubber);

// The band links derived again from the band texts (levelfile/band_links.h),
// and the map view drawn again.
void RebuildBandLinks(Editor& editor);

}  // namespace quarrion
