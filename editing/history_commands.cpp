#include "editing/history_commands.h"

#include "editing/editor.h"
#include "editing/selection.h"
#include "editing/view_geometry.h"
#include "editing/viewport.h"

namespace quarrion {

namespace {

// Draws again what the step changed: each visible changed cell on its own;
// the whole view and the mini map when the level size changed (the view
// offsets are kept inside the level first).
void ShowApplied(Editor& editor, const AppliedStep& applied) {
  Desktop& desktop = editor.desktop;
  if (applied.size) {
    // The map-size button follows the size, as it does when a level is read.
    const int sizeIndex = MapSizeIndex(editor.document.levelw(), editor.document.levelh());
    editor.view.mapSizeButton = sizeIndex < 0 ? 0 : kFirstMapSizeButton + sizeIndex;
    SetViewOffsets(editor, editor.view.x, editor.view.y);
    ClipSelectionToLevel(editor);
    desktop.InvalidateMiniMap();
    desktop.InvalidateMapView();
  } else if (applied.bands || (!applied.cells.empty() && editor.document.bands().count() > 0)) {
    // A band's line crosses cells that did not change.
    desktop.InvalidateMapView();
    desktop.InvalidateMiniMap();
  } else {
    for (const int cell : applied.cells) {
      if (CellInView(editor.view, CellX(cell), CellY(cell)))
        desktop.InvalidateCell(CellX(cell) - editor.view.x, CellY(cell) - editor.view.y);
    }
    if (!applied.cells.empty()) desktop.InvalidateMiniMap();
  }
  desktop.RefreshControls();
}

std::string WithName(std::string verb, std::string_view name) {
  if (!name.empty()) {
    verb += ' ';
    verb += name;
  }
  return verb;
}

}  // namespace

bool UndoStep(Editor& editor) {
  const auto applied = editor.document.Undo();
  if (applied) ShowApplied(editor, *applied);
  return applied.has_value();
}

bool RedoStep(Editor& editor) {
  const auto applied = editor.document.Redo();
  if (applied) ShowApplied(editor, *applied);
  return applied.has_value();
}

std::string UndoText(const LevelDocument& level) { return WithName("Undo", level.history().undoName()); }
std::string RedoText(const LevelDocument& level) { return WithName("Redo", level.history().redoName()); }

}  // namespace quarrion
