/*
 * Turns mouse presses, drags and releases on the map into area edits. ToolPress offers the click
 * to a paste, then the Fill switch, then the chosen tool; false hands it back to the caller. A
 * drag lives in editor.tools.drag: the press starts it, ToolDrag updates it, and ToolRelease
 * clears it and carries out a rectangle or a move. Selecting differs: the selection changes during
 * the drag itself, so its release has nothing left to apply. Cells are painted through
 * PlaceObject, inside one named step.
 */
#include "editing/area_tools.h"

#include "model/translatable.h"

#include <algorithm>
#include <vector>

#include "editing/clipboard_cells.h"
#include "editing/editor.h"
#include "editing/layer_visibility.h"
#include "editing/placement.h"
#include "tiles/object_names.h"

namespace quarrion {

namespace {

// The current item's image, and whether the layer it goes into is shown.
int CurrentImage(Editor& editor, bool& shown) {
  // The lookup gets a copy, so whatever it does to the string leaves the current item's text
  // alone.
  std::string name = editor.catalogue.current.text;
  const int image = FindObjectImage(editor.images, name);
  shown = editor.view.layers(LayerOfImage(editor.images, image, editor.catalogue.current.kind));
  return image;
}

// For changes to the level's cells; the functions that only change a drag or the tool leave the
// mini map alone.
void Redraw(Editor& editor) {
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

}  // namespace

// An unfinished rectangle or move is dropped unapplied, while cells already selected by a drag
// stay selected.
void ChooseTool(Editor& editor, EditTool tool) {
  editor.tools.tool = tool;
  editor.tools.drag = AreaDrag{};
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

// The corners may come in either order: anchor (5, 2) and last (3, 7) give 3, 2, 5, 7.
CellBounds DragRectangle(const AreaDrag& drag) {
  if (!drag.active || drag.anchor < 0 || drag.last < 0) return {};
  return CellBounds{std::min(CellX(drag.anchor), CellX(drag.last)), std::min(CellY(drag.anchor), CellY(drag.last)),
                    std::max(CellX(drag.anchor), CellX(drag.last)), std::max(CellY(drag.anchor), CellY(drag.last))};
}

void RectangleWith(Editor& editor, int x0, int y0, int x1, int y1) {
  bool shown = false;
  const int image = CurrentImage(editor, shown);
  if (!shown) return;
  // Opened after the hidden-layer check, so a refused call starts no step.
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Rectangle"));
  // Only the level's cells: past its edge nothing is written into its file.
  const int w = std::clamp(editor.document.levelw(), 1, kGridSize), h = std::clamp(editor.document.levelh(), 1, kGridSize);
  // With a level 20 wide, x0 = 25 and x1 = 15 give columns 15 to 19.
  const int left = std::clamp(std::min(x0, x1), 0, w - 1), right = std::clamp(std::max(x0, x1), 0, w - 1);
  const int top = std::clamp(std::min(y0, y1), 0, h - 1), bottom = std::clamp(std::max(y0, y1), 0, h - 1);
  for (int x = left; x <= right; ++x)
    for (int y = top; y <= bottom; ++y) PlaceObject(editor, CellIndex(x, y), image);
  Redraw(editor);
}

void FloodFillFrom(Editor& editor, int x0, int y0) {
  const LevelDocument& level = editor.document;
  if (!level.InLevel(x0, y0)) return;
  const ObjectKind kind = editor.catalogue.current.kind;
  bool shown = false;
  const int image = CurrentImage(editor, shown);
  // Two layers must be shown: the one the item's image goes into and the current one, whose cells
  // decide the region.
  if (!shown || !editor.view.layers(kind)) return;
  const int target = level.cell(kind, CellIndex(x0, y0)).imageIndex;
  // The region first, then the painting: a placement may change the current kind.
  std::vector<std::uint8_t> seen(kCellCount, 0);
  std::vector<int> region, pending{CellIndex(x0, y0)};
  // Cells are marked when queued, not when taken out, so none enters the region twice.
  seen[static_cast<std::size_t>(pending.front())] = 1;
  while (!pending.empty()) {
    const int cell = pending.back();
    pending.pop_back();
    region.push_back(cell);
    const int x = CellX(cell), y = CellY(cell);
    for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
      // This comes before CellIndex because a neighbour may be at -1, which must not index seen.
      if (!level.InLevel(nx, ny)) continue;
      const int next = CellIndex(nx, ny);
      if (seen[static_cast<std::size_t>(next)] || level.cell(kind, next).imageIndex != target) continue;
      seen[static_cast<std::size_t>(next)] = 1;
      pending.push_back(next);
    }
  }
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Flood Fill"));
  for (const int cell : region) PlaceObject(editor, cell, image);
  Redraw(editor);
}

bool ToolPress(Editor& editor, int cell, bool ctrl, bool shift) {
  ToolState& tools = editor.tools;
  tools.drag = AreaDrag{};
  if (tools.stamp) {
    // A copy, so the stamp being placed does not depend on tools.stamp staying unchanged
    // meanwhile.
    const auto stamp = tools.stamp;  // the paste goes on until Escape
    PlaceStamp(editor, *stamp, CellX(cell), CellY(cell));
    return true;
  }
  // The Fill switch serves the next click, whatever the tool.
  if (editor.modes.fillSwitch) return false;
  switch (tools.tool) {
    case EditTool::Paint: return false;
    case EditTool::FloodFill: FloodFillFrom(editor, CellX(cell), CellY(cell)); return true;
    case EditTool::Rectangle:
      tools.drag.active = true;
      tools.drag.anchor = tools.drag.last = cell;
      editor.desktop.InvalidateMapView();
      return true;
    case EditTool::Select: {
      AreaDrag& drag = tools.drag;
      drag.active = true;
      drag.anchor = drag.last = cell;
      drag.moving = !ctrl && !shift && tools.selection.contains(cell);
      drag.mode = SelectModeOf(ctrl, shift);
      if (!drag.moving) {
        // The starting point for every update of this drag; Replace starts from nothing.
        drag.before = drag.mode == SelectMode::Replace ? Selection{} : tools.selection;
        // Selects the pressed cell at once, so a click without movement works too; it needs the
        // drag fields set above.
        ToolDrag(editor, cell);
      }
      editor.desktop.InvalidateMapView();
      return true;
    }
  }
  return false;
}

void ToolDrag(Editor& editor, int cell) {
  AreaDrag& drag = editor.tools.drag;
  // Off the grid the drag keeps its last valid cell.
  if (!drag.active || cell < 0) return;
  drag.last = cell;
  if (editor.tools.tool == EditTool::Select && !drag.moving) {
    Selection& selection = editor.tools.selection;
    // Starting afresh each time lets a shrinking rectangle give cells back: from column 2 out to 6
    // and back to 4, columns 5 and 6 return to their earlier state.
    selection = drag.before;
    selection.SetRectangle(CellX(drag.anchor), CellY(drag.anchor), CellX(cell), CellY(cell),
                           drag.mode != SelectMode::Remove);
  }
  editor.desktop.InvalidateMapView();
}

void ToolRelease(Editor& editor) {
  // Copied and cleared first, so the redraws requested below find no drag under way.
  const AreaDrag drag = editor.tools.drag;
  editor.tools.drag = AreaDrag{};
  if (!drag.active) return;
  if (editor.tools.tool == EditTool::Rectangle)
    RectangleWith(editor, CellX(drag.anchor), CellY(drag.anchor), CellX(drag.last), CellY(drag.last));
  else if (drag.moving)
    MoveSelection(editor, CellX(drag.last) - CellX(drag.anchor), CellY(drag.last) - CellY(drag.anchor));
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
