#pragma once
// The map picture written beside every saved level: the 20 x 13 view at the
// current view offsets, drawn from the level by the view's own cell
// rendering (the grid as the view shows it; the picture is taken before the
// rubber bands are drawn, so it holds none), reduced from
// 640 x 416 to 120 x 78 by averaging, and written as a PNG file named after
// the level's author and map name. Being drawn from the level, nothing on the
// screen can get into it and no window has to move out of the way.

#include <string>
#include <string_view>

#include "tiles/picture.h"

namespace quarrion {

struct Editor;
class ImageTable;
class LevelDocument;
struct ViewState;

constexpr int kMapPictureWidth = 120;
constexpr int kMapPictureHeight = 78;

// The author ("_vyk" when empty), "_", the map name ("0000" when empty); from
// the first "." on, the name is replaced by ".png", and ".png" is appended
// when it has none. Ann and Cave.old give Ann_Cave.png. The name is made safe
// as the level file's is ("/", "\", the double quote and control characters
// become "_", no leading "."), so it stays in its directory and shares the
// level file's base name.
std::string MapPictureFileName(std::string_view author, std::string_view mapName);

// The 120 x 78 picture of the view as it is now.
Picture RenderMapPicture(const LevelDocument& level, const ImageTable& images, const ViewState& shown);

// Writes the picture beside the level file written last (into
// editor.files.directories.picture) through the safe write, then logs "screenshot saved as <name>.",
// "all done." and an empty line. A picture that cannot be written is reported
// as "could not write <name>: <reason>" in the log and a message box. Returns
// whether it was written.
bool WriteMapPicture(Editor& editor);

}  // namespace quarrion
