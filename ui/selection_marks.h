#pragma once
// What the area tools draw over the map view's cells: the selection's dashed
// outline, the rectangle being dragged, the selection on its way while it is
// dragged, and a paste's cells as a stamp under the pointer.

class QPainter;

namespace quarrion {

struct Editor;
class ViewGeometry;

void PaintSelectionMarks(QPainter& painter, const Editor& editor, const ViewGeometry& geometry);

}  // namespace quarrion
