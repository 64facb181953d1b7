#include "editing/level_picture.h"

#include "editing/cell_rendering.h"
#include "editing/editor.h"
#include "editing/logic_paint.h"
#include "editing/try_level.h"
#include "editing/try_mode.h"
#include "editing/viewport.h"
#include "model/level_model.h"

namespace quarrion {

Picture RenderLevel(const Editor& editor) {
  // While trying, the tried copy as it stands, with its receivers' badges.
  const LevelDocument& level = ShownLevel(editor);
  const int columns = level.levelw();
  const int rows = level.levelh();
  Picture picture(columns * kCellPixels, rows * kCellPixels, kEmptyFloorColour);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      DrawCell(level, editor.images, editor.view, picture, x * kCellPixels, y * kCellPixels, CellIndex(x, y));
  if (editor.view.connectionsShown) PaintConnectionsOver(LevelConnections(level), picture, 0, 0, kCellPixels);
  PaintBandsOver(level, editor.modes.rubber, picture, 0, 0, columns, rows);
  if (const TryLevel* trying = TryCopy(editor.modes)) PaintBadgesOver(*trying, picture, 0, 0, kCellPixels);
  return picture;
}

}  // namespace quarrion
