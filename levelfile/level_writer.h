#pragma once
// Writes the level as the Lua script the game runs: the header, one line per
// object of the four layers, the shuffle line, the bands, the level functions
// and nine empty lines, every line ending in CR LF.

#include <string>
#include <vector>

namespace quarrion {

class ImageTable;
class LevelDocument;

// The complete file text; the images give the objects' level names. What
// the file holds is only what the reader can read back: a band text without
// ends it can read is written as a comment, with a line about it in notes.
std::string FormatLevel(const LevelDocument& level, const ImageTable& images,
                        std::vector<std::string>* notes = nullptr);

}  // namespace quarrion
