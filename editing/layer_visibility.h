#pragma once
// Which of the four layers the map view shows. A hidden layer is not drawn in
// the view or the mini map, and the mouse neither places nor picks in it; the
// level keeps it whole, and saving writes it as any other.

#include <array>

#include "model/level_model.h"

namespace quarrion {

struct Editor;
class ImageTable;

struct LayersShown {
  std::array<bool, kKindCount> shown{true, true, true, true};
  bool operator()(ObjectKind kind) const { return shown[static_cast<std::size_t>(kind)]; }
  friend bool operator==(const LayersShown&, const LayersShown&) = default;
};

// View > Show Floors, Show Stones, Show Items, Show Actors.
void ToggleLayerShown(Editor& editor, ObjectKind kind);

// The layer an image goes into when it is placed (the one its level name
// says), or `fallback` for an index that names no image (an erase).
ObjectKind LayerOfImage(const ImageTable& images, int imageIndex, ObjectKind fallback);

}  // namespace quarrion
