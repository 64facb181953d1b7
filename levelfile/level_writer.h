#pragma once
// Writes the level as the Lua script the game runs: the header, one line per
// object of the four layers, the shuffle line, the bands, the level functions
// and nine empty lines, every line ending in CR LF.

#include <string>

namespace quarrion {

class ImageTable;
class LevelDocument;

// The complete file text; the images give the objects' level names.
std::string FormatLevel(const LevelDocument& level, const ImageTable& images);

}  // namespace quarrion
