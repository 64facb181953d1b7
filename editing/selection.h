#pragma once
// The selected cells of the grid: any set of cells, made of rectangles added
// and taken away. The selection is the editor's, not the level's: it is no
// step of the history, and Cut, Copy, Delete, Move, Fill and Checker act on
// the cells it holds, in the layers shown.

#include <bitset>

#include "model/level_model.h"

namespace quarrion {

struct Editor;

struct CellBounds {
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive; right < left when there is no cell
  int bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

class Selection {
 public:
  bool empty() const { return count_ == 0; }
  int count() const { return count_; }
  bool contains(int cell) const { return cell >= 0 && cell < kCellCount && cells_.test(static_cast<std::size_t>(cell)); }
  bool contains(int x, int y) const { return InGrid(x, y) && contains(CellIndex(x, y)); }
  void Clear() {
    cells_.reset();
    count_ = 0;
  }
  void Set(int cell, bool on);
  // Every cell of the rectangle between two corner cells, given in either
  // order and clipped to the grid, joins the selection or leaves it.
  void SetRectangle(int x0, int y0, int x1, int y1, bool on);
  // The smallest rectangle that holds every selected cell.
  CellBounds bounds() const;
  friend bool operator==(const Selection& a, const Selection& b) { return a.cells_ == b.cells_; }

 private:
  std::bitset<kCellCount> cells_;
  int count_ = 0;
};

// How a dragged rectangle changes the selection: a plain drag replaces it,
// Shift adds to it, Ctrl takes away from it.
enum class SelectMode { Replace, Add, Remove };
SelectMode SelectModeOf(bool ctrl, bool shift);

// Edit > Select All: every cell of the level (its size, not the whole grid).
void SelectAll(Editor& editor);
// Edit > Select None.
void SelectNone(Editor& editor);
// The selection keeps to the level: after a change of the level's size the
// cells past its edge leave it.
void ClipSelectionToLevel(Editor& editor);
// A new level (Reset Map, one read from a file or a template): the selection,
// a paste under way and a drag are of the old one, and end.
void DropSelection(Editor& editor);
// Whether a cell is one an area tool may change: any cell when nothing is
// selected, else a selected one.
bool InWorkingArea(const Editor& editor, int cell);

}  // namespace quarrion
