#pragma once
// The one object that owns every piece of editor state. main() makes one;
// tests make as many as they like. Operations are free functions over it,
// grouped by subsystem (editing/placement.h, editing/current_item.h, ...).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tiles/image_table.h"
#include "editing/palette_layout.h"
#include "editing/places.h"
#include "model/level_document.h"
#include "model/log.h"
#include "model/text_list.h"
#include "editing/commands.h"
#include "editing/desktop.h"
#include "editing/directories.h"
#include "editing/pointer.h"
#include "editing/recent_levels.h"
#include "editing/rubber_bands.h"
#include "editing/settings.h"

namespace quarrion {

// What a click on the map places, and the layer that placing, erasing and the
// property dialogs act on.
struct CurrentItem {
  std::string text = "---";  // shown under "Current Item"; "---" until the first item is chosen
  int imageIndex = -1;
  ObjectKind kind = ObjectKind::Floors;
};

// The palette list: catalogue group members or the images of one layer, with
// the multiple selection the palette window sets and the Checker tool reads.
struct Palette {
  TextList entries;
  std::vector<bool> selected;  // parallel to entries

  void Clear() {
    entries.clear();
    selected.clear();
  }
  void Append(std::string_view text) {
    entries.append(text);
    selected.push_back(false);
  }
  void Select(int position, bool on) {
    if (entries.contains(position)) selected[static_cast<std::size_t>(position)] = on;
  }
  void DeselectAll() { selected.assign(selected.size(), false); }
  // Positions of the selected entries in list order, at most the given number.
  std::vector<int> SelectedPositions(int maximum) const;
};

// The recovery copy written for this run (editing/recovery_copy.h).
struct RecoveryState {
  using Time = std::chrono::steady_clock::time_point;
  // The level's revision the copy holds; nothing while there is no copy.
  std::optional<std::uint64_t> copied;
  // The revision last looked at, and when it was first seen.
  std::uint64_t seen = 0;
  Time lastChange;
  // Since when the copy has lacked a change of the level.
  std::optional<Time> lackingSince;
  // When the last write failed; it is tried again after a while.
  std::optional<Time> failedAt;
  bool failureLogged = false;
};

struct Editor {
  explicit Editor(Desktop& desktop);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Desktop& desktop;

  ImageTable images;
  LevelDocument document;
  Log log;
  Settings settings;

  // Catalogue and current item.
  TextList groupList;
  int groupSelection = -1;
  Palette palette;
  CurrentItem current;

  // Tools group: the Fill switch serves exactly one fill.
  bool fillSwitch = false;

  // View offsets into the grid: the grid cell shown in view column 0 and row 0.
  int viewX = 0;
  int viewY = 0;
  // The checked map-size radio button (10001..10009), 0 when none is checked.
  int mapSizeButton = 0;

  // Modes and switches of the main window.
  bool startupPending = true;
  bool rubberBandMode = false;
  int bandClickState = 0;
  BandState rubber;  // the band being made and the rubber-band window
  bool logShown = false;
  bool expertMode = false;
  bool gridShown = false;  // the hidden grid switch
  bool deferredPicture = false;
  // The checked one of the layer menu items 5016..5019, 0 when none.
  int checkedLayerMenu = 0;
  // Exit was chosen: the shell closes the main window and its tool windows.
  bool quitRequested = false;
  // The main window's caption: kCaption, or kExpertCaption in expert mode.
  std::string caption = kCaption;

  // The pointer column and row display and the map view's cursor.
  PointerState pointer;
  // The left-button stroke under way over the map view.
  Stroke stroke;
  // The palette window's layout of its last paint, for its mouse handlers.
  PaletteGrid paletteGrid;

  // What the last pack save's level check found, for the status bar; empty when nothing.
  std::string saveCheckNote;
  // The level file last read or written; empty at start-up and after Reset Map.
  std::filesystem::path levelFile;
  // The pack index the level was last saved into, or opened beside; empty when unknown.
  std::filesystem::path levelPack;
  // The level files read or written lately, newest first.
  RecentLevels recent;
  // Where the recovery copy is kept; empty keeps none.
  std::filesystem::path recoveryDirectory;
  RecoveryState recovery;

  // Where the tiles are read from at start-up (a relative path from the
  // start directory); start-up leaves the directory it read.
  std::filesystem::path gfxDirectory = "gfx";
  // Where files are taken from and put, in place of a working directory.
  Directories directories;
  // Where start-up looks when the working directory has no tile directory or
  // settings file; the program sets them, an editor without them reads only
  // the working directory.
  FallbackPlaces fallbacks;

  // The variant choice of placement: one generator with a fixed seed, so every
  // run of the editor repeats the same sequence.
  std::mt19937 random{1u};
};

}  // namespace quarrion
