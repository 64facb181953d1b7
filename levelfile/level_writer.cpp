#include "levelfile/level_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tiles/object_names.h"
#include "levelfile/band_text.h"
#include "levelfile/function_block_writer.h"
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
void AppendAttributes(std::string& out, const CellObject& cell, ObjectKind kind, std::uint32_t mask) {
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
      AppendLuaString(out, centred);
    } else {
      AppendLuaString(out, value);
    }
  }
  out += '}';
}

struct CellSummary {
  int imageIndex;
  std::uint32_t attributes;
};

void AppendObjects(std::string& out, const LevelDocument& level, const ImageTable& images) {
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
  // The size may hold any value a file gave it; only the grid is ever visited.
  const int width = std::clamp(level.levelw(), 0, kGridSize);
  const int height = std::clamp(level.levelh(), 0, kGridSize);
  // The file goes column by column, the records lie row by row: one pass in
  // the records' order notes what each holds, so the column order touches
  // only the records that have something to write.
  std::vector<CellSummary> summary(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (const LayerFormat& layer : kLayerOrder) {
    const std::vector<CellObject>& cells = level.layer(layer.kind);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const CellObject& cell = cells[static_cast<std::size_t>(CellIndex(x, y))];
        const bool shown = cell.imageIndex >= 0 && cell.imageIndex < images.count();
        summary[static_cast<std::size_t>(x * height + y)] = {shown ? cell.imageIndex : -1,
                                                               shown ? cell.attributeMask() : 0u};
      }
    }
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        const CellSummary& s = summary[static_cast<std::size_t>(x * height + y)];
        if (s.imageIndex < 0) continue;
        out += layer.call;
        out += literals[static_cast<std::size_t>(s.imageIndex)];
        out += ", ";
        AppendTwoDigits(out, x);
        if (layer.centred) out += ".5";
        out += ", ";
        AppendTwoDigits(out, y);
        if (layer.centred) out += ".5";
        AppendAttributes(out, cells[static_cast<std::size_t>(CellIndex(x, y))], layer.kind, s.attributes);
        out += ')';
        out += kEol;
      }
    }
  }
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

std::string FormatLevel(const LevelDocument& level, const ImageTable& images, std::vector<std::string>* notes) {
  std::string out;
  const auto cells = static_cast<std::size_t>(std::clamp(level.levelw(), 0, kGridSize)) *
                     static_cast<std::size_t>(std::clamp(level.levelh(), 0, kGridSize));
  out.reserve(4096 + 4 * 48 * cells);
  AppendHeader(out, level);
  AppendObjects(out, level, images);
  if (level.settings().shuffleOxyds) {
    out += "oxyd_shuffle()";
    out += kEol;
  }
  AppendBands(out, level.bands(), notes);
  for (int i = 0; i < level.functions().count(); ++i) AppendFunctionBlock(out, level.functions().at(i));
  for (int i = 0; i < 9; ++i) out += kEol;
  return out;
}

}  // namespace quarrion
