#pragma once
// The main window's modes and switches: the Fill switch, rubber-band mode and
// its band, the log and expert switches, the checked layer menu item, the
// caption, and the start-up and quit requests.

#include <memory>
#include <string>

#include "editing/commands.h"
#include "editing/rubber_bands.h"

namespace quarrion {

class TryLevel;

struct Modes {
  // Tools group: the Fill switch serves exactly one fill.
  bool fillSwitch = false;
  bool rubberBandMode = false;
  int bandClickState = 0;
  BandState rubber;  // the band being made and the rubber-band window
  bool logShown = false;
  bool expertMode = false;
  // The checked one of the layer menu items 5016..5019, 0 when none.
  int checkedLayerMenu = 0;
  // The main window's caption: kCaption, or kExpertCaption in expert mode.
  std::string caption = kCaption;
  bool startupPending = true;
  bool deferredPicture = false;
  // Exit was chosen: the shell closes the main window and its tool windows.
  bool quitRequested = false;
  // Window > Dock Tool Windows: the tool windows are docked to the main
  // window (checked) or float. The shell docks or floats them when the
  // command runs, and says so here when the user docks or floats them.
  bool toolWindowsDocked = false;
  // Mode > Try Level: the copy of the level being tried, null when not trying.
  std::shared_ptr<TryLevel> trying;
};

}  // namespace quarrion
