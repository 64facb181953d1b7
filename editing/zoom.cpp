#include "editing/zoom.h"

#include <algorithm>

#include "editing/editor.h"
#include "editing/view_geometry.h"
#include "editing/viewport.h"

namespace quarrion {

std::span<const int> ZoomSteps() { return kZoomSteps; }

int ValidZoom(int percent) {
  return std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) != std::end(kZoomSteps) ? percent : kActualSizeZoom;
}

bool CanZoomIn(const ViewState& view) { return view.zoom < kZoomSteps[std::size(kZoomSteps) - 1]; }
bool CanZoomOut(const ViewState& view) { return view.zoom > kZoomSteps[0]; }

void SetZoom(Editor& editor, int percent) {
  percent = ValidZoom(percent);
  ViewState& view = editor.view;
  if (percent == view.zoom) return;
  // The grid cell at the centre of the view before, at the centre after.
  const int centreX = view.x + ColumnsShown(view) / 2;
  const int centreY = view.y + RowsShown(view) / 2;
  view.zoom = percent;
  view.x = std::clamp(centreX - ColumnsShown(view) / 2, 0, HorizontalLimit(editor.document, view));
  view.y = std::clamp(centreY - RowsShown(view) / 2, 0, VerticalLimit(editor.document, view));
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

void ZoomIn(Editor& editor) {
  for (const int step : kZoomSteps)
    if (step > editor.view.zoom) return SetZoom(editor, step);
}

void ZoomOut(Editor& editor) {
  for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
    if (*it < editor.view.zoom) return SetZoom(editor, *it);
}

void ActualSize(Editor& editor) { SetZoom(editor, kActualSizeZoom); }

}  // namespace quarrion
