#include "editing/cell_cursor.h"

#include <algorithm>

#include "editing/editor.h"
#include "editing/placement.h"
#include "editing/rubber_bands.h"
#include "editing/status_line.h"
#include "editing/try_mode.h"
#include "editing/view_geometry.h"
#include "model/level_model.h"

namespace quarrion {

namespace {

// The cursor stays inside the level and the grid, whatever their sizes.
int ClampInto(int value, int size) { return std::clamp(value, 0, std::clamp(size, 1, kGridSize) - 1); }

}  // namespace

int CursorCell(const ViewState& view) { return CellIndex(view.cursorX, view.cursorY); }

void KeepCursorInLevel(const LevelDocument& level, ViewState& view) {
  view.cursorX = ClampInto(view.cursorX, level.levelw());
  view.cursorY = ClampInto(view.cursorY, level.levelh());
}

void ScrollToCursor(Editor& editor) {
  const ViewState& view = editor.view;
  auto follow = [](int offset, int at, int shown) {
    if (at < offset) return at;
    if (at >= offset + shown) return at - shown + 1;
    return offset;
  };
  SetViewOffsets(editor, follow(view.x, view.cursorX, ColumnsShown(view)), follow(view.y, view.cursorY, RowsShown(view)));
}

void SetCursor(Editor& editor, int x, int y) {
  ViewState& view = editor.view;
  view.cursorX = x;
  view.cursorY = y;
  KeepCursorInLevel(editor.document, view);
  view.statusAtCursor = true;
  ScrollToCursor(editor);
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void MoveCursor(Editor& editor, ViewKey key) {
  ViewState& view = editor.view;
  int x = view.cursorX;
  int y = view.cursorY;
  switch (key) {
    case ViewKey::Left: --x; break;
    case ViewKey::Right: ++x; break;
    case ViewKey::Up: --y; break;
    case ViewKey::Down: ++y; break;
    case ViewKey::PageUp:
    case ViewKey::PageDown: {
      // A page moves the view and the cursor alike, so the cursor keeps its
      // place among the cells shown; at the level's edge the cursor goes on alone.
      const int page = key == ViewKey::PageUp ? -RowsShown(view) : RowsShown(view);
      ScrollByKey(editor, key);
      y += page;
      break;
    }
    case ViewKey::Home: y = 0; break;
    case ViewKey::End: y = editor.document.levelh() - 1; break;
  }
  SetCursor(editor, x, y);
}

void CursorClick(Editor& editor, bool ctrl, bool shift) {
  KeepCursorInLevel(editor.document, editor.view);
  editor.view.statusAtCursor = true;
  ScrollToCursor(editor);
  const int cell = CursorCell(editor.view);
  editor.view.stroke = Stroke{};
  if (Trying(editor.modes)) {
    // Space is the keyboard's click: on the copy; erasing and picking are edits.
    if (!ctrl && !shift) TryClick(editor, cell);
  } else if (editor.modes.rubberBandMode) {
    BandClick(editor, cell);
  } else {
    ClickCell(editor, editor.view.cursorX, editor.view.cursorY, ctrl, shift);
    // One key, one step: the next Space does not merge into this one.
    EndStroke(editor.document);
  }
  editor.desktop.RefreshControls();
}

std::string CursorDescription(const LevelDocument& level, const ViewState& view) {
  const std::string objects = ObjectsOfCell(level, CursorCell(view));
  return "x " + std::to_string(view.cursorX) + ", y " + std::to_string(view.cursorY) + ": " +
         (objects.empty() ? std::string("empty") : objects);
}

}  // namespace quarrion
