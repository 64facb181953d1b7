#include "editing/editor.h"

namespace quarrion {

Editor::Editor(Desktop& d) : desktop(d) {
  log.OnChange([this] { desktop.RefreshControls(); });
}

std::vector<int> Palette::SelectedPositions(int maximum) const {
  std::vector<int> positions;
  for (int i = 0; i < entries.count() && static_cast<int>(positions.size()) < maximum; ++i)
    if (selected[static_cast<std::size_t>(i)]) positions.push_back(i);
  return positions;
}

}  // namespace quarrion
