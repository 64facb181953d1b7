#include "editing/pointer.h"

#include <cstdlib>

#include "editing/area_tools.h"
#include "editing/editor.h"
#include "editing/placement.h"
#include "editing/rubber_bands.h"
#include "editing/try_mode.h"
#include "model/level_model.h"
#include "model/translatable.h"

namespace quarrion {

std::string ModeDisplay(const Modes& modes, const CurrentItem& current) {
  if (modes.rubberBandMode) return QT_TRANSLATE_NOOP("Dialog", "Rubberband");
  return std::string(DisplayName(current.kind));
}

CursorShape ChooseCursor(const Settings& settings, const Modes& modes, bool ctrl, bool shift) {
  if (settings.cursorOption == 0) return CursorShape::Arrow;
  if (modes.rubberBandMode) return modes.bandClickState == 0 ? CursorShape::BandStart : CursorShape::BandEnd;
  if (ctrl) return CursorShape::Erase;
  if (shift) return CursorShape::Pick;
  return CursorShape::Paint;
}

void PointerMoved(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl, bool shift) {
  const auto cell = geometry.CellAt(x, y);
  editor.view.statusAtCursor = false;  // the status bar tells of the pointer's cell again
  editor.view.pointer.viewColumn = cell ? cell->column : -1;
  editor.view.pointer.viewRow = cell ? cell->row : -1;
  if (!cell) {
    editor.view.pointer.column = "-";
    editor.view.pointer.row = "-";
    return;
  }
  editor.view.pointer.column = std::to_string(cell->column);
  editor.view.pointer.row = std::to_string(cell->row);
  editor.view.pointer.cursor = ChooseCursor(editor.settings, editor.modes, ctrl, shift);
}

void KeyDown(ViewState& view, const Settings& settings, Key key) {
  if (settings.cursorOption == 0) return;
  if (key == Key::Control)
    view.pointer.cursor = CursorShape::Erase;
  else if (key == Key::Shift)
    view.pointer.cursor = CursorShape::Pick;
}

void KeyUp(ViewState& view, const Settings& settings, Key) {
  if (settings.cursorOption == 0) return;
  view.pointer.cursor = CursorShape::Paint;
}

int PointerGridCell(const ViewState& view) {
  const PointerState& p = view.pointer;
  if (p.viewColumn < 0 || p.viewRow < 0) return -1;
  const int gx = view.x + p.viewColumn;
  const int gy = view.y + p.viewRow;
  return InGrid(gx, gy) ? CellIndex(gx, gy) : -1;
}

std::optional<int> GridCellAt(const ViewState& view, const ViewGeometry& geometry, int x, int y) {
  const auto cell = geometry.CellAt(x, y);
  if (!cell) return std::nullopt;
  const int gx = view.x + cell->column;
  const int gy = view.y + cell->row;
  if (!InGrid(gx, gy)) return std::nullopt;
  return CellIndex(gx, gy);
}

void LeftClick(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl, bool shift) {
  editor.view.stroke = Stroke{};
  const auto cell = GridCellAt(editor.view, geometry, x, y);
  if (!cell) return;
  // While trying a click runs the logic of what it hits on the copy: no tool
  // of the map, no paste and no band touches the level.
  if (Trying(editor.modes)) {
    editor.tools.drag = AreaDrag{};
    if (!ctrl && !shift) TryClick(editor, *cell);
    return;
  }
  // The keyboard goes on from the clicked cell.
  editor.view.cursorX = CellX(*cell);
  editor.view.cursorY = CellY(*cell);
  if (editor.modes.rubberBandMode) {
    BandClick(editor, *cell);
    // The cursor tells at once whether the next click starts or ends a band.
    editor.view.pointer.cursor = ChooseCursor(editor.settings, editor.modes, ctrl, shift);
    return;
  }
  // A paste under way and the area tools take the press first.
  if (ToolPress(editor, *cell, ctrl, shift)) return;
  // Only a plain paint or a Ctrl erase goes on as a stroke; a Fill or a pick does not.
  if (!editor.modes.fillSwitch && !shift) editor.view.stroke = Stroke{true, ctrl, *cell};
  ClickCell(editor, CellX(*cell), CellY(*cell), ctrl, shift);
}

void LeftDrag(Editor& editor, const ViewGeometry& geometry, int x, int y) {
  if (Trying(editor.modes)) return;
  if (editor.tools.drag.active) {
    if (const auto cell = GridCellAt(editor.view, geometry, x, y)) ToolDrag(editor, *cell);
    return;
  }
  Stroke& stroke = editor.view.stroke;
  if (!stroke.active || editor.modes.rubberBandMode) return;
  const auto cell = GridCellAt(editor.view, geometry, x, y);
  if (!cell || *cell == stroke.lastCell) return;
  // The cells on the line from the last one, so a quick drag leaves no gaps.
  int cx = CellX(stroke.lastCell);
  int cy = CellY(stroke.lastCell);
  const int tx = CellX(*cell);
  const int ty = CellY(*cell);
  const int dx = std::abs(tx - cx);
  const int dy = -std::abs(ty - cy);
  const int sx = cx < tx ? 1 : -1;
  const int sy = cy < ty ? 1 : -1;
  int error = dx + dy;
  while (cx != tx || cy != ty) {
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += sx;
    }
    if (twice <= dx) {
      error += dx;
      cy += sy;
    }
    DragOverCell(editor, cx, cy, stroke.erase);
  }
  stroke.lastCell = *cell;
}

void LeftRelease(Editor& editor) {
  if (Trying(editor.modes)) return;
  ToolRelease(editor);
  if (editor.view.stroke.active) EndStroke(editor.document);
  editor.view.stroke = Stroke{};
}

std::optional<int> RightClick(const ViewState& view, const ViewGeometry& geometry, int x, int y, bool ctrl) {
  (void)ctrl;  // Ctrl chooses the current kind's object; the chooser reads it
  return GridCellAt(view, geometry, x, y);
}

}  // namespace quarrion
