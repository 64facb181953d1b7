#pragma once
// The view onto the grid: its offsets, the map size, and every way of moving
// the view (scroll bars, wheel, mini map, map size). The view shows 20 x 13
// cells at the main window's first size and 100 %, more in a larger window or
// at a smaller zoom; pixel arithmetic and the cells shown live in
// ViewGeometry (editing/view_geometry.h).
//
// Every path that moves the view clamps into 0 .. limit, where the limit is
// levelw less the columns shown (levelh less the rows shown) and never below
// 0, so the view never shows cells outside the level, except on levels
// smaller than the view.

#include "model/map_sizes.h"

namespace quarrion {

struct Editor;
class LevelDocument;
struct ViewState;

constexpr int kViewColumns = 20;
constexpr int kViewRows = 13;
constexpr int kCellPixels = 32;

// The nine map sizes (model/map_sizes.h): button 10001 + i and menu command
// 5007 + i give the size of index i.
constexpr int kFirstMapSizeButton = 10001;
constexpr int kFirstMapSizeCommand = 5007;

// Sets the level size, puts the view back at (0, 0) and tells the view and the mini map.
void SetMapSize(Editor& editor, int width, int height);
// A map-size command (button or menu): sets the size, shows the mini map, and
// checks the size's radio button, so the buttons never show a size the map
// does not have (the menu, too, moves the check).
void MapSizeCommand(Editor& editor, int sizeIndex);

// The keys that move the view: a cell with an arrow, a page (the rows shown) with
// Page Up and Page Down, the level's first and last rows with Home and End;
// all kept inside the level.
enum class ViewKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };
void ScrollByKey(Editor& editor, ViewKey key);

// The largest offsets that keep the view inside the level (never below 0).
int HorizontalLimit(const LevelDocument& level, const ViewState& view);
int VerticalLimit(const LevelDocument& level, const ViewState& view);
// The same for a view of 20 x 13 cells.
int HorizontalLimit(const LevelDocument& level);
int VerticalLimit(const LevelDocument& level);
// Moves the view, clamped into the level.
void SetViewOffsets(Editor& editor, int x, int y);

// The two scroll bars of the main window, by control number.
constexpr int kHorizontalScrollBar = 10181;  // below the view
constexpr int kVerticalScrollBar = 10182;    // right of the view

// What a scroll bar asks for; the numbers are the request codes the bars send.
enum class ScrollRequest : int {
  LineUp = 0,         // arrow up / left: one cell
  LineDown = 1,       // arrow down / right
  PageUp = 2,         // click in the trough: one view (the columns or rows shown)
  PageDown = 3,
  ThumbPosition = 4,  // thumb released at a position
  ThumbTrack = 5,     // thumb dragged: every step moves the view
  Other = 6,          // top, bottom, end of scroll: no move
};
// A request code as a bar sends it; codes outside 0..5 are Other.
ScrollRequest ScrollRequestFromCode(int code);

// A request from scroll bar 10181 or 10182 (any other control number is
// ignored). thumbPosition is only read for ThumbPosition and ThumbTrack. The
// result is clamped; the view and the mini map are invalidated.
void Scroll(Editor& editor, int scrollBar, ScrollRequest request, int thumbPosition = 0);

// One wheel message: delta > 0 (turned away from the user) moves the view up,
// or left with Ctrl; delta < 0 down, or right with Ctrl; 0 nothing. One cell
// per message, whatever the size of the delta.
void Wheel(Editor& editor, int delta, bool ctrl);

// What a scroll bar shows, in the bars' own terms: the range is
// minimum .. maximum (0 .. levelw - 1), a page of the columns (rows) shown, the thumb at
// the offset. A toolkit whose maximum is the largest thumb position (Qt) uses
// maximum - page + 1, which is the offset limit.
struct ScrollBarState {
  int minimum = 0;
  int maximum = 0;
  int page = 0;
  int position = 0;
};
ScrollBarState HorizontalScrollBarState(const LevelDocument& level, const ViewState& view);
ScrollBarState VerticalScrollBarState(const LevelDocument& level, const ViewState& view);

}  // namespace quarrion
