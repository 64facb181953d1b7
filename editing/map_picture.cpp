#include "editing/map_picture.h"

#include "editing/cell_rendering.h"
#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/message_texts.h"
#include "editing/view_geometry.h"
#include "levelfile/safe_file.h"
#include "levelfile/safe_names.h"
#include "tiles/averaging.h"
#include "tiles/png_writer.h"

namespace quarrion {

std::string MapPictureFileName(std::string_view author, std::string_view mapName) {
  std::string name = LevelBaseName(author, mapName);
  // The base name never starts with ".", so a name is left before ".png".
  if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  return name + ".png";
}

Picture RenderMapPicture(const LevelDocument& level, const ImageTable& images, const ViewState& shown) {
  // The 20 x 13 cells at the view's offsets at 32 pixels, whatever the
  // window's size and the zoom.
  ViewState cells = shown;
  cells.widthPixels = kViewWidthPixels;
  cells.heightPixels = kViewHeightPixels;
  cells.zoom = 100;
  Picture view;
  PaintViewCells(level, images, cells, view);
  return ReduceByAveraging(view, kMapPictureWidth, kMapPictureHeight);
}

bool WriteMapPicture(Editor& editor) {
  const LevelSettings& settings = editor.document.settings();
  const std::string name = MapPictureFileName(settings.author, settings.mapName);
  std::string png, error;
  const std::filesystem::path file = InDirectory(editor.files.directories.picture, name);
  // The picture shows every layer, also those the view hides.
  ViewState shown = editor.view;
  shown.layers = LayersShown{};
  if (!EncodePng(RenderMapPicture(editor.document, editor.images, shown), png, error) || !WriteFileSafely(file, png, error)) {
    const std::string line = WithArgs(message::kCouldNotWrite, {name, error});
    editor.log.Append(line);
    editor.desktop.ShowMessage(line);
    return false;
  }
  editor.log.Append("screenshot saved as " + name + ".");
  editor.log.Append("all done.");
  editor.log.Append("");
  return true;
}

}  // namespace quarrion
