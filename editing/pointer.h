#pragma once
// The pointer over the map view: the column and row display, the cursor
// choice, the Ctrl and Shift keys' cursor feedback, and the clicks. All
// positions go through ViewGeometry, so a point outside the 640 x 416 view is
// over no cell: no placement, and "-" in both displays.

#include <optional>
#include <string>

#include "editing/view_geometry.h"

namespace quarrion {

struct Editor;
struct Modes;
struct Settings;
struct ViewState;
struct CurrentItem;

// Which cursor the map view shows. Arrow is the standard arrow; the others
// are the editor's own (paint 505, erase 504, pick 503, band start 10116,
// band end 10117).
enum class CursorShape { Arrow, Paint, Erase, Pick, BandStart, BandEnd };

// What the pointer display and the cursor show; kept in editor.view.pointer. The
// shell reads it after each call below (they do not call RefreshControls, as
// they run for every mouse move).
struct PointerState {
  std::string column = "-";  // control 10037: the view column 0..19, or "-"
  std::string row = "-";     // control 10038: the view row 0..12, or "-"
  CursorShape cursor = CursorShape::Arrow;
  // The view cell under the pointer, -1 outside the view. The grid cell
  // follows from the view's offsets (PointerGridCell), so it stays right when
  // the view moves under a pointer that does not.
  int viewColumn = -1;
  int viewRow = -1;
  friend bool operator==(const PointerState&, const PointerState&) = default;
};

// The grid cell under the pointer now, or -1 when it is off the view.
int PointerGridCell(const ViewState& view);

// A left-button stroke over the map: set by a press that painted or erased.
struct Stroke {
  bool active = false;
  bool erase = false;
  int lastCell = -1;
};

// "Rubberband" in rubber-band mode, else the current kind's display name
// ("Floors", "Stones", "Items", "Actors"): the mode display 10094.
std::string ModeDisplay(const Modes& modes, const CurrentItem& current);

// The cursor for the map view with these keys held. With the cursor option
// 0 (EE_Cursor=0) always the arrow; otherwise in rubber-band mode band start
// or band end by the band click state, else erase with Ctrl, pick with Shift,
// paint with neither.
CursorShape ChooseCursor(const Settings& settings, const Modes& modes, bool ctrl, bool shift);

// The pointer moved to (x, y) of the geometry's coordinates. Over the view:
// column and row numbers (view positions, not grid cells) and the cursor.
// Outside: "-" in both, and the cursor stays as it was.
void PointerMoved(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl, bool shift);

// The keys give cursor feedback only, and only with a non-zero cursor option:
// Ctrl down shows the erase cursor, Shift down the pick cursor, any key up
// the paint cursor. Other keys down change nothing.
enum class Key { Control, Shift, Other };
void KeyDown(ViewState& view, const Settings& settings, Key key);
void KeyUp(ViewState& view, const Settings& settings, Key key);

// The grid cell index under (x, y): the view position plus the view offsets,
// or nothing outside the view.
std::optional<int> GridCellAt(const ViewState& view, const ViewGeometry& geometry, int x, int y);

// A left button press on the map view: in rubber-band mode the band click,
// else the click on the cell (paint, Ctrl erase, Shift pick, Fill). Outside
// the view nothing happens.
void LeftClick(Editor& editor, const ViewGeometry& geometry, int x, int y, bool ctrl, bool shift);

// The left button held down while the pointer moves to (x, y): when the
// press painted or erased, every cell on the way from the last cell to the
// one under the pointer is painted (or erased) as well, into the press's step.
void LeftDrag(Editor& editor, const ViewGeometry& geometry, int x, int y);
// The left button came up: the stroke's step is complete.
void LeftRelease(Editor& editor);

// A right button press on the map view: the cell whose property dialog opens,
// or nothing outside the view.
std::optional<int> RightClick(const ViewState& view, const ViewGeometry& geometry, int x, int y, bool ctrl);

}  // namespace quarrion
