#pragma once
// The keyboard's cell cursor on the map, as in a spreadsheet: a grid cell
// inside the level that the arrow keys move by one, Page Up and Page Down by
// the rows shown, Home and End to the level's first and last rows. The view
// follows so that the cursor stays among the cells shown. Space, Ctrl+Space
// and Shift+Space at the cursor do what a click, a Ctrl+click and a
// Shift+click on its cell do.

#include <string>

#include "editing/viewport.h"

namespace quarrion {

struct Editor;
class LevelDocument;
struct ViewState;

// The grid cell index of the cursor.
int CursorCell(const ViewState& view);
// Puts the cursor back inside the level after the level's size changed.
void KeepCursorInLevel(const LevelDocument& level, ViewState& view);
// Moves the cursor by a key and the view with it; the status bar tells of
// the cursor's cell from now on.
void MoveCursor(Editor& editor, ViewKey key);
// Puts the cursor on a grid cell (clamped into the level); the view follows.
void SetCursor(Editor& editor, int x, int y);
// Moves the view by as little as it takes to show the cursor's cell whole.
void ScrollToCursor(Editor& editor);
// A click at the cursor from the keyboard: with the same Ctrl and Shift a
// click would have, through the same path (one named step for each change),
// the band click in rubber-band mode. The view first shows the cursor.
void CursorClick(Editor& editor, bool ctrl, bool shift);

// What a screen reader says of the cursor's cell: "x 12, y 4: st-oxyd on
// fl-normal", the objects from the top layer down, or "x 12, y 4: empty".
std::string CursorDescription(const LevelDocument& level, const ViewState& view);

}  // namespace quarrion
