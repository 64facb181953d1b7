#pragma once
// The object lines of a level file: one per occupied cell of each layer,
// layers in the order actors, floors, stones, items, each layer column by
// column. They are made as the records lie in memory (row by row), into one
// piece of memory taken once, and put into the file column by column from
// there, so no pass over the records strides across the grid.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levelfile/lua_form.h"

namespace quarrion {

class ImageTable;
class LevelDocument;

class ObjectLines {
 public:
  ObjectLines(const LevelDocument& level, const ImageTable& images, LuaForm form = LuaForm::Lua4);

  // The bytes of all the lines.
  std::size_t size() const { return ends_.empty() ? 0 : ends_.back(); }
  // Appends the lines in the file's order.
  void AppendTo(std::string& out) const;

 private:
  std::size_t width_ = 0;
  std::size_t height_ = 0;
  // The lines in memory order, with room past their end for the whole
  // blocks they are copied in.
  std::unique_ptr<char[]> text_;
  std::vector<std::uint32_t> ends_;  // where each cell's line ends, by (layer * height + y) * width + x
};

}  // namespace quarrion
