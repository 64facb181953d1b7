#pragma once
// Pixel arithmetic of the map view, kept apart from any widget so that every
// corner of it can be checked by a table.
//
// The view is a rectangle of width x height pixels whose cells are
// cellPixels square: 20 x 13 cells of 32 x 32 pixels, 640 x 416 pixels in
// all, at the main window's first size and 100 %. View cell (c, r) is drawn
// with its top-left pixel at (left + cellPixels c, top + cellPixels r). A
// pointer maps to the cell drawn under it: column = floor((x - left) /
// cellPixels), row likewise, rounding towards minus infinity. A point outside
// the rectangle is over no cell: a click just left of or above the view is in
// no column or row, and pixel cellPixels c + cellPixels - 1 is the last of
// column c, so a click on a cell's right or bottom edge is in that cell.
//
// A view whose size is not a whole number of cells shows the whole cells
// (ColumnsShown, RowsShown: the scroll bars' page, the limit of the offsets,
// the mini map's rectangle) and draws part of one more at its right and
// bottom edges (ColumnsDrawn, RowsDrawn), which the pointer reaches too.

#include <algorithm>
#include <optional>

#include "editing/viewport.h"

namespace quarrion {

struct ViewState;

constexpr int kViewWidthPixels = kViewColumns * kCellPixels;  // 640
constexpr int kViewHeightPixels = kViewRows * kCellPixels;    // 416

// A position in the view: column 0..19, row 0..12 at the first size.
struct ViewCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const ViewCell&, const ViewCell&) = default;
};

// The pixels of a cell, in the caller's coordinates.
struct CellPixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const CellPixelRect&, const CellPixelRect&) = default;
};

class ViewGeometry {
 public:
  // left and top: the view's top-left pixel in the caller's coordinates. The
  // map view widget passes its own local coordinates and uses (0, 0).
  constexpr ViewGeometry(int left = 0, int top = 0, int width = kViewWidthPixels, int height = kViewHeightPixels,
                         int cellPixels = kCellPixels)
      : left_(left), top_(top), width_(std::max(0, width)), height_(std::max(0, height)),
        cellPixels_(std::max(1, cellPixels)) {}

  constexpr int left() const { return left_; }
  constexpr int top() const { return top_; }
  constexpr int width() const { return width_; }
  constexpr int height() const { return height_; }
  constexpr int cellPixels() const { return cellPixels_; }

  // The whole cells the view shows, at least one of each.
  constexpr int ColumnsShown() const { return std::max(1, width_ / cellPixels_); }
  constexpr int RowsShown() const { return std::max(1, height_ / cellPixels_); }
  // The cells drawn, the last one cut by the edge when the size is not whole cells.
  constexpr int ColumnsDrawn() const { return std::max(1, (width_ + cellPixels_ - 1) / cellPixels_); }
  constexpr int RowsDrawn() const { return std::max(1, (height_ + cellPixels_ - 1) / cellPixels_); }

  // The view cell under the point, or nothing when the point lies outside the view.
  constexpr std::optional<ViewCell> CellAt(int x, int y) const {
    // Compare before dividing: the division below then only sees points
    // inside the view, where truncation and floor agree, and nothing can overflow.
    if (x < left_ || y < top_) return std::nullopt;
    const long dx = static_cast<long>(x) - left_;
    const long dy = static_cast<long>(y) - top_;
    if (dx >= width_ || dy >= height_) return std::nullopt;
    return ViewCell{static_cast<int>(dx / cellPixels_), static_cast<int>(dy / cellPixels_)};
  }

  // The top-left pixel of a view cell.
  constexpr int CellLeft(int column) const { return left_ + column * cellPixels_; }
  constexpr int CellTop(int row) const { return top_ + row * cellPixels_; }
  // The pixels of a view cell.
  constexpr CellPixelRect CellRect(int column, int row) const {
    return {CellLeft(column), CellTop(row), cellPixels_, cellPixels_};
  }

 private:
  int left_;
  int top_;
  int width_;
  int height_;
  int cellPixels_;
};

// The map view's geometry now, in the widget's own coordinates: its size in
// the window and the cell size of its zoom.
ViewGeometry GeometryOf(const ViewState& view);
// The whole cells the view shows now (20 x 13 at the first size and 100 %).
int ColumnsShown(const ViewState& view);
int RowsShown(const ViewState& view);
// Whether grid cell (x, y) is drawn in the view, whole or cut by its edge:
// where a click lands.
bool CellInView(const ViewState& view, int x, int y);
// The widget pixels of grid cell (x, y), wherever it lies (also outside the view).
CellPixelRect GridCellRect(const ViewState& view, int x, int y);
// The grid cell index under a widget pixel, or nothing off the view or the grid.
std::optional<int> GridCellAtPixel(const ViewState& view, int x, int y);

}  // namespace quarrion
