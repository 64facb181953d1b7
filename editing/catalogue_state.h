#pragma once
// The catalogue's part of the editor: the group list and its selection, the
// palette list, the current item, and the palette window's layout.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_model.h"
#include "model/text_list.h"
#include "editing/palette_layout.h"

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

struct CatalogueState {
  TextList groupList;
  int groupSelection = -1;
  Palette palette;
  CurrentItem current;
  // The palette window's layout of its last paint, for its mouse handlers.
  PaletteGrid paletteGrid;
  // The palette's filter text, and the list it replaced while there is one.
  std::string filter;
  std::optional<Palette> unfiltered;
};

}  // namespace quarrion
