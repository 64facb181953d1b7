#include "editing/deferred_picture.h"

#include "editing/editor.h"
#include "editing/map_picture.h"

namespace quarrion {

bool ServeDeferredPicture(Editor& editor) {
  if (!editor.deferredPicture) return false;
  editor.deferredPicture = false;
  // The picture is drawn from the level, not taken from the screen, so the
  // windows need not be out of the way; a picture that fails has said so.
  WriteMapPicture(editor);
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
  // Rubber-band mode keeps the palette hidden and the band window shown; a save
  // in that mode must not bring back the palette beside the band window.
  if (editor.rubberBandMode) editor.desktop.ShowToolWindow(ToolWindow::RubberBand, true);
  else editor.desktop.ShowToolWindow(ToolWindow::Palette, true);
  if (editor.logShown) editor.desktop.ShowToolWindow(ToolWindow::Log, true);
  editor.desktop.RefreshControls();  // the check of "Log Window"
  return true;
}

}  // namespace quarrion
