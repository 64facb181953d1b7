#pragma once
// The one object that owns every piece of editor state. main() makes one;
// tests make as many as they like. Operations are free functions over it,
// grouped by subsystem (editing/placement.h, editing/current_item.h, ...);
// those that need only one part of the state take that part.

#include <random>

#include "tiles/image_table.h"
#include "model/level_document.h"
#include "model/log.h"
#include "editing/catalogue_state.h"
#include "editing/desktop.h"
#include "editing/edit_tools.h"
#include "editing/level_files.h"
#include "editing/modes.h"
#include "editing/pack_view.h"
#include "editing/places.h"
#include "editing/recovery_state.h"
#include "editing/settings.h"
#include "editing/tile_read_ahead.h"
#include "editing/view_state.h"

namespace quarrion {

struct Editor {
  explicit Editor(Desktop& desktop);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  Desktop& desktop;

  ImageTable images;
  LevelDocument document;
  Log log;
  Settings settings;

  CatalogueState catalogue;  // the catalogue, the palette and the current item
  ViewState view;            // the map view's offsets, pointer and stroke
  Modes modes;               // the main window's modes and switches
  LevelFiles files;          // the level's file and pack, the recent list, the directories
  RecoveryState recovery;    // the recovery copy
  TilePlaces places;         // where the tiles come from
  TileReadAhead tilesAhead;  // the tiles being read while the program starts
  PackView packView;         // the Level Pack window's pack and its own history
  ToolState tools;           // the map's tool, the selection, a paste under way

  // The variant choice of placement: one generator with a fixed seed, so every
  // run of the editor repeats the same sequence.
  std::mt19937 random{1u};
};

}  // namespace quarrion
