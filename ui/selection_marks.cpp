#include "ui/selection_marks.h"

#include <QBitmap>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <functional>
#include <unordered_map>

#include "editing/area_tools.h"
#include "editing/clipboard_cells.h"
#include "editing/editor.h"
#include "editing/view_geometry.h"
#include "ui/qt_images.h"

namespace quarrion {

namespace {

// The pixels of view cell (column, row), whatever size the geometry gives a cell.
QRect CellRect(const ViewGeometry& geometry, int column, int row) {
  const int left = geometry.CellLeft(column), top = geometry.CellTop(row);
  return QRect(left, top, geometry.CellLeft(column + 1) - left, geometry.CellTop(row + 1) - top);
}

// The edges between the cells inside and those outside, dashed: two passes,
// black on white, so the outline shows on every tile.
void Outline(QPainter& painter, const Editor& editor, const ViewGeometry& geometry, const std::vector<int>& cells,
             const std::function<bool(int, int)>& inside) {
  const QRect shown = painter.viewport();
  for (const bool dark : {false, true}) {
    QPen pen(dark ? Qt::black : Qt::white, 2, dark ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(pen);
    for (const int cell : cells) {
      const int x = CellX(cell), y = CellY(cell);
      const QRect r = CellRect(geometry, x - editor.view.x, y - editor.view.y);
      if (!r.intersects(shown)) continue;
      if (!inside(x, y - 1)) painter.drawLine(r.left(), r.top(), r.right() + 1, r.top());
      if (!inside(x, y + 1)) painter.drawLine(r.left(), r.bottom(), r.right() + 1, r.bottom());
      if (!inside(x - 1, y)) painter.drawLine(r.left(), r.top(), r.left(), r.bottom() + 1);
      if (!inside(x + 1, y)) painter.drawLine(r.right(), r.top(), r.right(), r.bottom() + 1);
    }
  }
}

QPixmap TilePixmap(const Picture& picture) {
  const QImage image = OpaqueView(picture);
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(QColor(255, 0, 255).rgb(), Qt::MaskInColor)));
  return pixmap;
}

}  // namespace

void PaintSelectionMarks(QPainter& painter, const Editor& editor, const ViewGeometry& geometry) {
  const ToolState& tools = editor.tools;
  const AreaDrag& drag = tools.drag;
  // The selection, moved with the pointer while its cells are dragged.
  int dx = 0, dy = 0;
  if (drag.active && drag.moving) {
    dx = CellX(drag.last) - CellX(drag.anchor);
    dy = CellY(drag.last) - CellY(drag.anchor);
  }
  if (!tools.selection.empty()) {
    std::vector<int> cells;
    cells.reserve(static_cast<std::size_t>(tools.selection.count()));
    for (int cell = 0; cell < kCellCount; ++cell)
      if (tools.selection.contains(cell) && InGrid(CellX(cell) + dx, CellY(cell) + dy))
        cells.push_back(CellIndex(CellX(cell) + dx, CellY(cell) + dy));
    Outline(painter, editor, geometry, cells, [&](int x, int y) { return tools.selection.contains(x - dx, y - dy); });
  }
  if (drag.active && tools.tool == EditTool::Rectangle) {
    const CellBounds b = DragRectangle(drag);
    std::vector<int> cells;
    for (int x = b.left; x <= b.right; ++x)
      for (int y = b.top; y <= b.bottom; ++y) cells.push_back(CellIndex(x, y));
    Outline(painter, editor, geometry, cells, [&](int x, int y) { return b.contains(x, y); });
  }
  const int under = PointerGridCell(editor.view);
  if (tools.stamp && under >= 0) {
    const Stamp& stamp = *tools.stamp;
    const int x0 = CellX(under), y0 = CellY(under);
    painter.save();
    painter.setOpacity(0.7);
    std::unordered_map<const Picture*, QPixmap> pixmaps;
    for (const StampCell& cell : stamp.cells) {
      if (!cell.record.picture || !editor.view.layers(cell.kind)) continue;
      const QRect r = CellRect(geometry, x0 + cell.dx - editor.view.x, y0 + cell.dy - editor.view.y);
      if (!r.intersects(painter.viewport())) continue;
      auto [it, added] = pixmaps.try_emplace(cell.record.picture);
      if (added) it->second = TilePixmap(*cell.record.picture);
      painter.drawPixmap(r, it->second);
    }
    painter.restore();
    std::vector<int> cells;
    std::unordered_set<int> covered;
    for (const int offset : stamp.shape) {
      const int x = x0 + offset % kGridSize, y = y0 + offset / kGridSize;
      if (!InGrid(x, y)) continue;
      cells.push_back(CellIndex(x, y));
      covered.insert(CellIndex(x, y));
    }
    Outline(painter, editor, geometry, cells, [&](int x, int y) { return InGrid(x, y) && covered.contains(CellIndex(x, y)); });
  }
}

}  // namespace quarrion
