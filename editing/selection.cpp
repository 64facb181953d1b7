#include "editing/selection.h"

#include <algorithm>

#include "editing/editor.h"

namespace quarrion {

void Selection::Set(int cell, bool on) {
  if (cell < 0 || cell >= kCellCount) return;
  const auto at = static_cast<std::size_t>(cell);
  if (cells_.test(at) == on) return;
  cells_.set(at, on);
  count_ += on ? 1 : -1;
}

void Selection::SetRectangle(int x0, int y0, int x1, int y1, bool on) {
  const int left = std::clamp(std::min(x0, x1), 0, kGridSize - 1);
  const int right = std::clamp(std::max(x0, x1), 0, kGridSize - 1);
  const int top = std::clamp(std::min(y0, y1), 0, kGridSize - 1);
  const int bottom = std::clamp(std::max(y0, y1), 0, kGridSize - 1);
  // A rectangle wholly off the grid on one side clamps onto its edge: it holds no cell.
  if (std::max(x0, x1) < 0 || std::min(x0, x1) >= kGridSize || std::max(y0, y1) < 0 || std::min(y0, y1) >= kGridSize)
    return;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) cells_.set(static_cast<std::size_t>(CellIndex(x, y)), on);
  count_ = static_cast<int>(cells_.count());
}

CellBounds Selection::bounds() const {
  CellBounds b{kGridSize, kGridSize, -1, -1};
  if (empty()) return CellBounds{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!cells_.test(static_cast<std::size_t>(cell))) continue;
    b.left = std::min(b.left, CellX(cell));
    b.right = std::max(b.right, CellX(cell));
    b.top = std::min(b.top, CellY(cell));
    b.bottom = std::max(b.bottom, CellY(cell));
  }
  return b;
}

SelectMode SelectModeOf(bool ctrl, bool shift) {
  if (ctrl) return SelectMode::Remove;
  return shift ? SelectMode::Add : SelectMode::Replace;
}

void SelectAll(Editor& editor) {
  Selection& selection = editor.tools.selection;
  selection.Clear();
  const int w = std::clamp(editor.document.levelw(), 0, kGridSize);
  const int h = std::clamp(editor.document.levelh(), 0, kGridSize);
  if (w > 0 && h > 0) selection.SetRectangle(0, 0, w - 1, h - 1, true);
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void SelectNone(Editor& editor) {
  editor.tools.selection.Clear();
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void ClipSelectionToLevel(Editor& editor) {
  Selection& selection = editor.tools.selection;
  if (selection.empty()) return;
  const int w = std::clamp(editor.document.levelw(), 0, kGridSize);
  const int h = std::clamp(editor.document.levelh(), 0, kGridSize);
  selection.SetRectangle(w, 0, kGridSize - 1, kGridSize - 1, false);
  selection.SetRectangle(0, h, kGridSize - 1, kGridSize - 1, false);
  editor.desktop.InvalidateMapView();
}

void DropSelection(Editor& editor) {
  editor.tools.selection.Clear();
  editor.tools.stamp.reset();
  editor.tools.drag = AreaDrag{};
  editor.desktop.InvalidateMapView();
}

bool InWorkingArea(const Editor& editor, int cell) {
  return editor.tools.selection.empty() || editor.tools.selection.contains(cell);
}

}  // namespace quarrion
