#pragma once
// The map's tools beside the plain click: Select (drag a rectangle; Shift
// adds, Ctrl takes away; a drag inside the selection moves its cells),
// Rectangle (every cell of the dragged rectangle gets the current item), and
// Flood Fill (the cells joined to the clicked one through their four sides
// that hold the same object in the current layer get the current item). A
// paste under way takes every click first: the stamp is placed there.

#include "editing/edit_tools.h"

namespace quarrion {

struct Editor;

// The tool the map's clicks go to; choosing one ends a drag under way.
void ChooseTool(Editor& editor, EditTool tool);

// Every cell of the rectangle between the corner cells gets the current
// item, as a click paints it, as the step "Rectangle".
void RectangleWith(Editor& editor, int x0, int y0, int x1, int y1);
// The region of the clicked cell gets the current item, as the step "Flood Fill".
void FloodFillFrom(Editor& editor, int x, int y);

// A left-button press on grid cell `cell`: true when a paste or the tool in
// use took it, false when it is a plain click of the placement tools (also
// with the Fill switch checked: the switch serves the next click).
bool ToolPress(Editor& editor, int cell, bool ctrl, bool shift);
// The pointer moved to `cell` with the button held, during a drag a press began.
void ToolDrag(Editor& editor, int cell);
// The button came up: a drag ends with what it did (a rectangle drawn, cells moved).
void ToolRelease(Editor& editor);

// The rectangle a drag covers now, in grid cells; nothing without a drag.
CellBounds DragRectangle(const AreaDrag& drag);

}  // namespace quarrion
