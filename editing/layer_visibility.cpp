#include "editing/layer_visibility.h"

#include <string>

#include "editing/editor.h"
#include "tiles/object_names.h"

namespace quarrion {

void ToggleLayerShown(Editor& editor, ObjectKind kind) {
  bool& shown = editor.view.layers.shown[static_cast<std::size_t>(kind)];
  shown = !shown;
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

ObjectKind LayerOfImage(const ImageTable& images, int imageIndex, ObjectKind fallback) {
  std::string levelName;
  if (!images.record(imageIndex) || !LevelNameOfImage(images, imageIndex, levelName) || levelName.empty()) return fallback;
  switch (levelName[0]) {
    case 'f': return ObjectKind::Floors;
    case 's': return ObjectKind::Stones;
    case 'i': return ObjectKind::Items;
    case 'a': return ObjectKind::Actors;
    default: return fallback;
  }
}

}  // namespace quarrion
