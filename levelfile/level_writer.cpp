#include "levelfile/level_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "levelfile/band_text.h"
#include "levelfile/function_block_writer.h"
#include "levelfile/lua_form.h"
#include "levelfile/lua_text.h"
#include "levelfile/object_lines.h"
#include "model/level_document.h"
#include "model/text_util.h"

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
  const ObjectLines objects(level, images, form);
  // The whole file in one piece of memory, taken once: the object lines are
  // known by now, and the rest is the header, the bands and the functions.
  std::size_t room = 1024 + objects.size();
  for (int i = 0; i < level.bands().count(); ++i) room += level.bands().texts.at(i).size() + 8;
  room += static_cast<std::size_t>(level.functions().count()) * 4096;
  std::string out;
  out.reserve(room);
  AppendHeader(out, level);
  objects.AppendTo(out);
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
