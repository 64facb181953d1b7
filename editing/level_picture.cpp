#include "editing/level_picture.h"

#include "editing/cell_rendering.h"
#include "editing/editor.h"
#include "editing/viewport.h"
#include "model/level_model.h"

namespace quarrion {

Picture RenderLevel(const Editor& editor) {
  const int columns = editor.document.levelw();
  const int rows = editor.document.levelh();
  Picture picture(columns * kCellPixels, rows * kCellPixels, kEmptyFloorColour);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      DrawCell(editor.document, editor.images, editor.view, picture, x * kCellPixels, y * kCellPixels, CellIndex(x, y));
  PaintBandsOver(editor.document, editor.modes.rubber, picture, 0, 0, columns, rows);
  return picture;
}

}  // namespace quarrion
