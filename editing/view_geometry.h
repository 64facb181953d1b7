#pragma once
// Pixel arithmetic of the map view, kept apart from any widget so that every
// corner of it can be checked by a table.
//
// The view is 20 x 13 cells of 32 x 32 pixels, 640 x 416 pixels in all. View
// cell (c, r) is drawn with its top-left pixel at (left + 32 c, top + 32 r).
// A pointer maps to the cell drawn under it: column = floor((x - left) / 32),
// row likewise, rounding towards minus infinity. A point outside the
// 640 x 416 rectangle is over no cell: a click just left of or above the view
// is in no column or row, and pixel 32 c + 31 is the last of column c, so a
// click on a cell's right or bottom edge is in that cell.

#include <optional>

#include "editing/viewport.h"

namespace quarrion {

constexpr int kViewWidthPixels = kViewColumns * kCellPixels;  // 640
constexpr int kViewHeightPixels = kViewRows * kCellPixels;    // 416

// A position in the view: column 0..19, row 0..12.
struct ViewCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const ViewCell&, const ViewCell&) = default;
};

class ViewGeometry {
 public:
  // left and top: the view's top-left pixel in the caller's coordinates. The
  // map view widget passes its own local coordinates and uses (0, 0).
  constexpr ViewGeometry(int left = 0, int top = 0) : left_(left), top_(top) {}

  constexpr int left() const { return left_; }
  constexpr int top() const { return top_; }

  // The view cell under the point, or nothing when the point lies outside the view.
  constexpr std::optional<ViewCell> CellAt(int x, int y) const {
    // Compare before dividing: the division below then only sees 0..639 and
    // 0..415, where truncation and floor agree, and nothing can overflow.
    if (x < left_ || y < top_) return std::nullopt;
    const long dx = static_cast<long>(x) - left_;
    const long dy = static_cast<long>(y) - top_;
    if (dx >= kViewWidthPixels || dy >= kViewHeightPixels) return std::nullopt;
    return ViewCell{static_cast<int>(dx / kCellPixels), static_cast<int>(dy / kCellPixels)};
  }

  // The top-left pixel of a view cell.
  constexpr int CellLeft(int column) const { return left_ + column * kCellPixels; }
  constexpr int CellTop(int row) const { return top_ + row * kCellPixels; }

 private:
  int left_;
  int top_;
};

}  // namespace quarrion
