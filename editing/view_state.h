#pragma once
// The map view's part of the editor: where the view looks into the grid, the
// map-size button, the pointer and the stroke under way, and the grid switch.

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
  // The pointer column and row display and the map view's cursor.
  PointerState pointer;
  // The left-button stroke under way over the map view.
  Stroke stroke;
  // The layers drawn and clicked in.
  LayersShown layers;
};

}  // namespace quarrion
