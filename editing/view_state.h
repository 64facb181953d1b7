#pragma once
// The map view's part of the editor: where the view looks into the grid, the
// map-size button, the pointer and the stroke under way, the grid switch, the
// view's size and zoom, and the keyboard's cell cursor.

#include "editing/connections.h"
#include "editing/layer_visibility.h"
#include "editing/pointer.h"

namespace quarrion {

struct ViewState {
  // The grid cell shown in view column 0 and row 0.
  int x = 0;
  int y = 0;
  // The checked map-size radio button (10001..10009), 0 when none is checked.
  int mapSizeButton = 0;
  bool gridShown = false;  // the hidden grid switch
  bool connectionsShown = false;  // View > Show Connections
  ConnectionCache connectionLines;  // what the last paint drew of them
  // The pointer column and row display and the map view's cursor.
  PointerState pointer;
  // The left-button stroke under way over the map view.
  Stroke stroke;

  // The map view's size in pixels as the window gives it, and the zoom in
  // percent: together they say how many cells it shows (editing/view_geometry.h).
  int widthPixels = kViewWidthPixels;
  int heightPixels = kViewHeightPixels;
  int zoom = 100;
  // The keyboard's cell cursor, a grid cell inside the level; the status bar
  // tells of it after a key and of the pointer's cell after a mouse move.
  int cursorX = 0;
  int cursorY = 0;
  bool statusAtCursor = false;
  // The layers drawn and clicked in.
  LayersShown layers;
};

}  // namespace quarrion
