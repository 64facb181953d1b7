#include "editing/view_geometry.h"

#include "editing/view_state.h"
#include "editing/zoom.h"
#include "model/level_model.h"

namespace quarrion {

ViewGeometry GeometryOf(const ViewState& view) {
  return ViewGeometry(0, 0, view.widthPixels, view.heightPixels, CellPixelsAt(ValidZoom(view.zoom)));
}

int ColumnsShown(const ViewState& view) { return GeometryOf(view).ColumnsShown(); }
int RowsShown(const ViewState& view) { return GeometryOf(view).RowsShown(); }

bool CellInView(const ViewState& view, int x, int y) {
  const ViewGeometry geometry = GeometryOf(view);
  return InGrid(x, y) && x >= view.x && y >= view.y && x < view.x + geometry.ColumnsDrawn() &&
         y < view.y + geometry.RowsDrawn();
}

CellPixelRect GridCellRect(const ViewState& view, int x, int y) {
  return GeometryOf(view).CellRect(x - view.x, y - view.y);
}

std::optional<int> GridCellAtPixel(const ViewState& view, int x, int y) {
  const auto cell = GeometryOf(view).CellAt(x, y);
  if (!cell) return std::nullopt;
  const int gx = view.x + cell->column;
  const int gy = view.y + cell->row;
  if (!InGrid(gx, gy)) return std::nullopt;
  return CellIndex(gx, gy);
}

}  // namespace quarrion
