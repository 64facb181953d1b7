#pragma once
// Writes the level as the Lua script the game runs: the header, one line per
// object of the four layers, the shuffle line, the bands, the level functions
// and nine empty lines, every line ending in CR LF.

#include <string>
#include <vector>

#include "levelfile/lua_form.h"

namespace quarrion {

class ImageTable;
class LevelDocument;

// The complete file text; the images give the objects' level names. What
// the file holds is only what the reader can read back: a band text without
// ends it can read is written as a comment, with a line about it in notes.
// The form is the game's old one unless asked for the Lua 5 form.
std::string FormatLevel(const LevelDocument& level, const ImageTable& images,
                        std::vector<std::string>* notes = nullptr, LuaForm form = LuaForm::Lua4);

}  // namespace quarrion

// The pieces of the writer a copy of some cells writes with.
#include <string_view>

#include "model/level_model.h"

namespace quarrion {

// The level name of an image as the writer writes it, a Lua literal; empty
// for an index that names no image.
std::string LevelNameLiteral(const ImageTable& images, int imageIndex);
// One object line with its line end, as the writer writes the record at
// column x and row y of the layer; literal is LevelNameLiteral's.
void AppendObjectLine(std::string& out, ObjectKind kind, std::string_view literal, int x, int y, const CellObject& cell,
                      LuaForm form = LuaForm::Lua4);

}  // namespace quarrion
