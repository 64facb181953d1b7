#pragma once
// Where windows go on the screen. All sizes are outer sizes, frame included
// where the window system has told us the frame; positions are screen pixels.

#include <utility>
#include <vector>

namespace quarrion {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }    // one past the last column
  int bottom() const { return y + height; }  // one past the last row
  bool Contains(const ScreenRect& other) const;
  bool Intersects(const ScreenRect& other) const;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The rectangle moved just enough to lie inside the area; when it is larger
// than the area, its left or top edge is the area's.
ScreenRect MoveInside(ScreenRect rect, const ScreenRect& area);

// The gap left between the main window and a tool window placed beside it.
constexpr int kToolWindowGap = 8;

// What the start-up placement needs to know: the windows' outer sizes, the
// main window's client origin inside its outer rectangle, and the palette's
// place counted from that client origin (the palette template's place).
struct StartupWindowSizes {
  int mainWidth = 0, mainHeight = 0;
  int clientLeft = 0, clientTop = 0;
  int paletteLeft = 0, paletteTop = 0;
  int paletteWidth = 0, paletteHeight = 0;
  int miniMapWidth = 0, miniMapHeight = 0;
  int logWidth = 0, logHeight = 0;
};

struct StartupPlaces {
  ScreenRect main, palette, miniMap, log;
};

// The main window centred on the screen area, moved just enough for its tool
// windows to fit beside it: the palette at its place, or just right of the
// main window when that place is under it; the mini map below the palette;
// the log below the main window. A tool window that finds no room there
// takes the next free place (beside the palette, in the column right of the
// main window, left of it, above it); none covers the main window or another
// tool window while the screen has room for it, and each lies inside the
// screen area.
StartupPlaces PlaceStartupWindows(const ScreenRect& screen, const StartupWindowSizes& sizes);

// The tool windows for a main window already on the screen at main.
StartupPlaces PlaceToolWindows(const ScreenRect& screen, const ScreenRect& main, const StartupWindowSizes& sizes);

// Floating tool windows as they are to start (a kept layout): each moved
// just enough to lie inside the screen area, then, in order, one that lies
// over a window before it goes to the first free place beside one of those
// (right of it, below, left, above), else to the first free place of the
// screen from its top left, row by row in steps of the gap. Where the screen
// has no free place it stays where it was moved to.
std::vector<ScreenRect> SeparateToolWindows(const ScreenRect& screen, std::vector<ScreenRect> windows);

// Where a property dialog of that size goes for a right click at the screen
// point: its lower right corner 8 pixels left of and above the point, then
// moved just enough to lie wholly inside the screen area.
std::pair<int, int> PlacePropertyDialog(int clickX, int clickY, int width, int height, const ScreenRect& screen);

}  // namespace quarrion
