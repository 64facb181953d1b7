#pragma once
// The operations that put objects into the level and take them out again:
// placing, erasing, picking, the click dispatch, and the area tools. Placing
// and erasing act on the current kind's layer; placing makes the object's own
// layer the current kind.

#include <string>

#include "editing/layer_visibility.h"

namespace quarrion {

struct Editor;
struct CurrentItem;
class LevelDocument;

// Places the image into its own layer at the cell and returns 1; an image index
// of -1 erases the cell in the current kind's layer and returns 0.
int PlaceObject(Editor& editor, int cell, int imageIndex);
int EraseObject(LevelDocument& level, const CurrentItem& current, int cell);
// Makes the topmost occupied layer at the cell (actors, items, stones, floors)
// the current kind, among the layers shown.
void FindTopmostObject(const LevelDocument& level, CurrentItem& current, int cell, const LayersShown& shown = {});
// Makes the topmost object at the cell the current item; tells the user when it names no image.
void PickObject(Editor& editor, int cell);

// One left click on grid cell (x, y) in normal mode.
void ClickCell(Editor& editor, int x, int y, bool ctrl, bool shift);
// The left button held down, the pointer entered grid cell (x, y): a plain
// stroke paints it, a stroke begun with Ctrl erases it. A press, its drag and
// its release are one step; EndStroke comes with the release.
void DragOverCell(Editor& editor, int x, int y, bool ctrl);
void EndStroke(LevelDocument& level);

// Replaces every cell of the current kind's layer that holds the clicked
// cell's image; with a selection, only the selected cells. Fill and Checker
// act on the selection when there is one, on the whole grid otherwise.
void FillFrom(Editor& editor, int x, int y);
// The whole grid, whatever the level size.
void FloorWith(Editor& editor, std::string name);
// The edge of the level.
void BorderWith(Editor& editor, std::string name);
void CheckerWith(Editor& editor, std::string nameA, std::string nameB);
// The Checker button: the first two selected palette entries, exactly two or nothing happens.
void CheckerFromPalette(Editor& editor);

// Empties the level (Reset Map): floors become "fl-normal".
void ResetMap(Editor& editor);

}  // namespace quarrion
