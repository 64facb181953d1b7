#include "levelfile/level_writer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "tiles/object_names.h"
#include "levelfile/band_text.h"
#include "levelfile/function_block_writer.h"
#include "levelfile/lua_form.h"
#include "levelfile/lua_text.h"
#include "model/text_util.h"
#include "model/level_document.h"
#include "tiles/image_table.h"

namespace quarrion {

namespace {

constexpr std::string_view kEol = "\r\n";
constexpr int kMinimumFlags = 15;

// A header line must stay one line: a line break typed into (or read into)
// the map name or author would turn the rest of it into code.
void AppendHeaderText(std::string& out, std::string_view text) {
  for (const char c : text) out.push_back(c == '\r' || c == '\n' ? ' ' : c);
}

void AppendHeader(std::string& out, const LevelDocument& level) {
  const LevelSettings& settings = level.settings();
  out += "-- NAME=";
  AppendHeaderText(out, settings.mapName);
  out += kEol;
  out += "-- AUTHOR=";
  AppendHeaderText(out, settings.author);
  out += kEol;
  out += kEol;
  out += "levelw=";
  AppendNumber(out, level.levelw());
  out += kEol;
  out += "levelh=";
  AppendNumber(out, level.levelh());
  out += kEol;
  out += kEol;
  // One entry per function: function 16 and up must find its counter too.
  out += "local flag = {";
  const int flags = std::max(kMinimumFlags, level.functions().count());
  for (int i = 0; i < flags; ++i) out += i == 0 ? "0" : ",0";
  out += "}";
  out += kEol;
  out += "create_world( levelw, levelh)";
  out += kEol;
  out += settings.resetAfterDeath ? "vexlor.ConserveLevel=FALSE" : "vexlor.ConserveLevel=TRUE";
  out += kEol;
  out += kEol;
  out += "vexlor.AddConstantForce(";
  AppendNumber(out, ReadInteger(settings.forceX));
  out += ",";
  AppendNumber(out, ReadInteger(settings.forceY));
  out += ")";
  out += kEol;
}

struct LayerFormat {
  ObjectKind kind;
  std::string_view call;
  bool centred;  // actors stand in the middle of their cell
};
constexpr LayerFormat kLayerOrder[] = {{ObjectKind::Actors, "set_actor(", true},
                                       {ObjectKind::Floors, "set_floor(", false},
                                       {ObjectKind::Stones, "set_stone(", false},
                                       {ObjectKind::Items, "set_item(", false}};

// Which attributes of a record are set, one bit each in table order.
void AppendAttributes(std::string& out, const CellObject& cell, ObjectKind kind, std::uint32_t mask, LuaForm form) {
  if (mask == 0) return;
  bool first = true;
  for (int a = 0; a < kAttributeCount; ++a) {
    if ((mask & (1u << a)) == 0) continue;
    const std::string_view value = cell.attribute(a).view();
    out += first ? ", {" : ", ";
    first = false;
    out += kAttributeNames[static_cast<std::size_t>(a)];
    out += '=';
    // Items aim at the middle of the target cell unless the value says otherwise.
    const bool centre = kind == ObjectKind::Items && (a == kAttrTargetx || a == kAttrTargety) &&
                        value.find('.') == std::string_view::npos;
    if (centre) {
      std::string centred(value);
      centred += ".5";
      AppendAttributeValue(out, form, a, centred);
    } else {
      AppendAttributeValue(out, form, a, value);
    }
  }
  out += '}';
}

// The object lines of the four layers, in the file's layer order, each layer
// formatted as its records lie in memory (row by row) and kept with where
// each cell's line ends: the file takes them column by column from here, so
// no pass over the records strides across the grid.
struct ObjectLines {
  int width = 0;
  int height = 0;
  std::string text;
  std::vector<std::uint32_t> ends;  // by (layer * height + y) * width + x

  std::string_view line(std::size_t at) const {
    const std::uint32_t begin = at == 0 ? 0 : ends[at - 1];
    return std::string_view(text).substr(begin, ends[at] - begin);
  }
};

ObjectLines FormatObjects(const LevelDocument& level, const ImageTable& images, LuaForm form) {
  // The level name of every image as a Lua literal, made once instead of
  // once per cell. A name that differs from its image name is a mirror's,
  // already in Lua form (its "\\" is one backslash in the game); every other
  // name comes from a tile's file name and is escaped like any other text.
  std::vector<std::string> literals(static_cast<std::size_t>(images.count()));
  for (int i = 0; i < images.count(); ++i) {
    std::string& literal = literals[static_cast<std::size_t>(i)];
    LevelNameOfImage(images, i, literal);
    if (literal == images.imageNames().at(i)) literal = LuaString(literal);
    else literal = '"' + literal + '"';
  }
  ObjectLines lines;
  // The size may hold any value a file gave it; only the grid is ever visited.
  lines.width = std::clamp(level.levelw(), 0, kGridSize);
  lines.height = std::clamp(level.levelh(), 0, kGridSize);
  const auto cells = static_cast<std::size_t>(lines.width) * static_cast<std::size_t>(lines.height);
  lines.ends.reserve(std::size(kLayerOrder) * cells);
  lines.text.reserve(4 * 40 * cells);
  std::string& out = lines.text;
  for (const LayerFormat& layer : kLayerOrder) {
    const std::vector<CellObject>& records = level.layer(layer.kind);
    for (int y = 0; y < lines.height; ++y) {
      for (int x = 0; x < lines.width; ++x) {
        const CellObject& cell = records[static_cast<std::size_t>(CellIndex(x, y))];
        if (cell.imageIndex >= 0 && cell.imageIndex < images.count()) {
          out += layer.call;
          out += literals[static_cast<std::size_t>(cell.imageIndex)];
          out += ", ";
          AppendTwoDigits(out, x);
          if (layer.centred) out += ".5";
          out += ", ";
          AppendTwoDigits(out, y);
          if (layer.centred) out += ".5";
          AppendAttributes(out, cell, layer.kind, cell.attributeMask(), form);
          out += ')';
          out += kEol;
        }
        lines.ends.push_back(static_cast<std::uint32_t>(out.size()));
      }
    }
  }
  return lines;
}

// Layer by layer, column by column.
void AppendObjects(std::string& out, const ObjectLines& lines) {
  const auto width = static_cast<std::size_t>(lines.width);
  const auto height = static_cast<std::size_t>(lines.height);
  for (std::size_t layer = 0; layer < std::size(kLayerOrder); ++layer)
    for (std::size_t x = 0; x < width; ++x)
      for (std::size_t y = 0; y < height; ++y) out += lines.line((layer * height + y) * width + x);
}

void AppendBands(std::string& out, const BandList& bands, std::vector<std::string>* notes) {
  for (int i = bands.count() - 1; i >= 0; --i) {
    if (const auto line = FormatBandLine(bands.texts.at(i), bands.forces.at(i))) {
      out += *line;
    } else {
      out += BandCommentLine(bands.texts.at(i));
      if (notes) notes->push_back("band " + bands.labels.at(i) + " is no band the editor can read back; written as a comment");
    }
    out += kEol;
  }
}

}  // namespace

std::string FormatLevel(const LevelDocument& level, const ImageTable& images, std::vector<std::string>* notes,
                        LuaForm form) {
  const ObjectLines objects = FormatObjects(level, images, form);
  // The whole file in one piece of memory, taken once: the object lines are
  // known by now, and the rest is the header, the bands and the functions.
  std::size_t room = 1024 + objects.text.size();
  for (int i = 0; i < level.bands().count(); ++i) room += level.bands().texts.at(i).size() + 8;
  room += static_cast<std::size_t>(level.functions().count()) * 4096;
  std::string out;
  out.reserve(room);
  AppendHeader(out, level);
  AppendObjects(out, objects);
  if (level.settings().shuffleOxyds) {
    out += "oxyd_shuffle()";
    out += kEol;
  }
  AppendBands(out, level.bands(), notes);
  for (int i = 0; i < level.functions().count(); ++i) AppendFunctionBlock(out, level.functions().at(i), form);
  for (int i = 0; i < 9; ++i) out += kEol;
  return out;
}

}  // namespace quarrion

namespace quarrion {

std::string LevelNameLiteral(const ImageTable& images, int imageIndex) {
  std::string literal;
  if (imageIndex < 0 || imageIndex >= images.count() || !LevelNameOfImage(images, imageIndex, literal)) return {};
  // As FormatObjects makes them: a mirror's level name is already in Lua form.
  return literal == images.imageNames().at(imageIndex) ? LuaString(literal) : '"' + literal + '"';
}

void AppendObjectLine(std::string& out, ObjectKind kind, std::string_view literal, int x, int y, const CellObject& cell,
                      LuaForm form) {
  for (const LayerFormat& layer : kLayerOrder) {
    if (layer.kind != kind) continue;
    out += layer.call;
    out += literal;
    out += ", ";
    AppendTwoDigits(out, x);
    if (layer.centred) out += ".5";
    out += ", ";
    AppendTwoDigits(out, y);
    if (layer.centred) out += ".5";
    AppendAttributes(out, cell, kind, cell.attributeMask(), form);
    out += ')';
    out += kEol;
  }
}

}  // namespace quarrion
