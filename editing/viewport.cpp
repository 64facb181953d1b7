#include "editing/viewport.h"

#include <algorithm>

#include "editing/cell_cursor.h"
#include "editing/editor.h"
#include "editing/selection.h"
#include "model/translatable.h"
#include "editing/view_geometry.h"

namespace quarrion {

void SetMapSize(Editor& editor, int width, int height) {
  editor.document.SetSize(width, height);
  editor.view.x = 0;
  editor.view.y = 0;
  KeepCursorInLevel(editor.document, editor.view);
  ClipSelectionToLevel(editor);
  editor.desktop.InvalidateMiniMap();
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void MapSizeCommand(Editor& editor, int sizeIndex) {
  if (sizeIndex < 0 || sizeIndex > 8) return;
  editor.view.mapSizeButton = kFirstMapSizeButton + sizeIndex;
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Map Size"));
  SetMapSize(editor, MapSizeWidth(sizeIndex), MapSizeHeight(sizeIndex));
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
}

int HorizontalLimit(const LevelDocument& level, const ViewState& view) {
  return std::max(0, level.levelw() - ColumnsShown(view));
}
int VerticalLimit(const LevelDocument& level, const ViewState& view) {
  return std::max(0, level.levelh() - RowsShown(view));
}
int HorizontalLimit(const LevelDocument& level) { return HorizontalLimit(level, ViewState{}); }
int VerticalLimit(const LevelDocument& level) { return VerticalLimit(level, ViewState{}); }

void SetViewOffsets(Editor& editor, int x, int y) {
  x = std::clamp(x, 0, HorizontalLimit(editor.document, editor.view));
  y = std::clamp(y, 0, VerticalLimit(editor.document, editor.view));
  if (x == editor.view.x && y == editor.view.y) return;
  editor.view.x = x;
  editor.view.y = y;
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

void ScrollByKey(Editor& editor, ViewKey key) {
  int x = editor.view.x;
  int y = editor.view.y;
  switch (key) {
    case ViewKey::Left: --x; break;
    case ViewKey::Right: ++x; break;
    case ViewKey::Up: --y; break;
    case ViewKey::Down: ++y; break;
    case ViewKey::PageUp: y -= RowsShown(editor.view); break;
    case ViewKey::PageDown: y += RowsShown(editor.view); break;
    case ViewKey::Home: y = 0; break;
    case ViewKey::End: y = VerticalLimit(editor.document, editor.view); break;
  }
  SetViewOffsets(editor, x, y);
}

ScrollRequest ScrollRequestFromCode(int code) {
  if (code < 0 || code > 5) return ScrollRequest::Other;
  return static_cast<ScrollRequest>(code);
}

namespace {

// p + step without overflow for any int inputs: the thumb position of a
// request is whatever the bar sent, and the sum is clamped afterwards anyway.
long Step(int p, long step) { return static_cast<long>(p) + step; }

}  // namespace

void Scroll(Editor& editor, int scrollBar, ScrollRequest request, int thumbPosition) {
  const bool horizontal = scrollBar == kHorizontalScrollBar;
  if (!horizontal && scrollBar != kVerticalScrollBar) return;
  int& offset = horizontal ? editor.view.x : editor.view.y;
  const int page = horizontal ? ColumnsShown(editor.view) : RowsShown(editor.view);
  const int limit = horizontal ? HorizontalLimit(editor.document, editor.view) : VerticalLimit(editor.document, editor.view);

  long next = offset;
  switch (request) {
    case ScrollRequest::LineUp: next = Step(offset, -1); break;
    case ScrollRequest::LineDown: next = Step(offset, 1); break;
    case ScrollRequest::PageUp: next = Step(offset, -page); break;
    case ScrollRequest::PageDown: next = Step(offset, page); break;
    case ScrollRequest::ThumbPosition:
    case ScrollRequest::ThumbTrack: next = thumbPosition; break;
    case ScrollRequest::Other: break;
  }
  offset = static_cast<int>(std::clamp(next, 0L, static_cast<long>(limit)));
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

void Wheel(Editor& editor, int delta, bool ctrl) {
  if (delta == 0) return;
  const int step = delta > 0 ? -1 : 1;
  int x = editor.view.x;
  int y = editor.view.y;
  if (ctrl)
    x += step;
  else
    y += step;
  SetViewOffsets(editor, x, y);
}

ScrollBarState HorizontalScrollBarState(const LevelDocument& level, const ViewState& view) {
  return {0, std::max(0, level.levelw() - 1), ColumnsShown(view), view.x};
}

ScrollBarState VerticalScrollBarState(const LevelDocument& level, const ViewState& view) {
  return {0, std::max(0, level.levelh() - 1), RowsShown(view), view.y};
}

}  // namespace quarrion
