#include "editing/deferred_picture.h"

#include "editing/editor.h"
#include "editing/map_picture.h"

namespace quarrion {

bool ServeDeferredPicture(Editor& editor) {
  if (!editor.modes.deferredPicture) return false;
  editor.modes.deferredPicture = false;
  // The picture is drawn from the level, not taken from the screen, so the
  // windows need not be out of the way; a picture that fails has said so.
  WriteMapPicture(editor);
  // The mini map and the palette always come back; the band window too in
  // rubber-band mode.
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
  editor.desktop.ShowToolWindow(ToolWindow::Palette, true);
  if (editor.modes.rubberBandMode) editor.desktop.ShowToolWindow(ToolWindow::RubberBand, true);
  if (editor.modes.logShown) editor.desktop.ShowToolWindow(ToolWindow::Log, true);
  editor.desktop.RefreshControls();  // the check of "Log Window"
  return true;
}

}  // namespace quarrion
