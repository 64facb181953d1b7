#include "editing/pointer.h"

#include "model/level_model.h"
#include "editing/placement.h"
#include "editing/editor.h"

namespace quarrion {

std::string ModeDisplay(const Editor& editor) {
  if (editor.rubberBandMode) return "Rubberband";
  return std::string(DisplayName(editor.current.kind));
}

CursorShape ChooseCursor(const Editor& editor, bool ctrl, bool shift) {
  if (editor.settings.cursorOption == 0) return CursorShape::Arrow;
  if (editor.rubberBandMode) return editor.bandClickState == 0 ? CursorShape::BandStart : CursorShape::BandEnd;
  if (ctrl) return CursorShape::Erase;
  if (shift) return CursorShape::Pick;
  return CursorShape::Paint;
}

void PointerMoved(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl, bool shift) {
  const auto cell = geometry.CellAt(x, y);
  if (!cell) {
    editor.pointer.column = "-";
    editor.pointer.row = "-";
    return;
  }
  editor.pointer.column = std::to_string(cell->column);
  editor.pointer.row = std::to_string(cell->row);
  editor.pointer.cursor = ChooseCursor(editor, ctrl, shift);
}

void KeyDown(Editor& editor, Key key) {
  if (editor.settings.cursorOption == 0) return;
  if (key == Key::Control)
    editor.pointer.cursor = CursorShape::Erase;
  else if (key == Key::Shift)
    editor.pointer.cursor = CursorShape::Pick;
}

void KeyUp(Editor& editor, Key) {
  if (editor.settings.cursorOption == 0) return;
  editor.pointer.cursor = CursorShape::Paint;
}

std::optional<int> GridCellAt(const Editor& editor, const ViewGeometry& geometry, int x, int y) {
  const auto cell = geometry.CellAt(x, y);
  if (!cell) return std::nullopt;
  const int gx = editor.viewX + cell->column;
  const int gy = editor.viewY + cell->row;
  if (!InGrid(gx, gy)) return std::nullopt;
  return CellIndex(gx, gy);
}

void LeftClick(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl, bool shift) {
  const auto cell = GridCellAt(editor, geometry, x, y);
  if (!cell) return;
  if (editor.rubberBandMode) return;  // band clicks come with the rubber bands
  ClickCell(editor, CellX(*cell), CellY(*cell), ctrl, shift);
}

std::optional<int> RightClick(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl) {
  (void)ctrl;  // chooses the expert dialog once the property dialogs exist
  return GridCellAt(editor, geometry, x, y);
}

}  // namespace quarrion
