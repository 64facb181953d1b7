#pragma once
// Shared by the level writer, reader and Lua tests: the image set, the worked
// "Demo" level, and a plain dump of everything a level file can carry, which
// the fixtures in fixtures/levels hold as the expected result of a read.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "tiles/object_names.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "levelfile/level_writer.h"
#include "levelfile/lua_text.h"
#include "editing/placement.h"

namespace quarrion {

// The file text of the editor's level.
inline std::string FormatLevel(const Editor& e) { return FormatLevel(e.document, e.images); }

}  // namespace quarrion

namespace quarrion::testing {

inline std::vector<std::string> LevelImages() {
  // st-mirror-p_02 is the mirror whose level name carries two backslashes.
  return {"fl-normal",    "fl-water", "st-brick",       "st-oxyd",      "st-door-h",   "st-mirror-p_02",
          "it-key",       "it-vortex-open", "ac-blackball", "ac-whiteball"};
}

inline std::filesystem::path LevelFixture(const std::string& name) {
  return std::filesystem::path(QUARRION_FIXTURES) / "levels" / name;
}

inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LevelFixtureEditor : EditorFixture {
  LevelFixtureEditor() : EditorFixture(LevelImages()) {}

  const CellObject& Cell(ObjectKind kind, int x, int y) const { return editor.document.cell(kind, CellIndex(x, y)); }
  void Set(ObjectKind kind, int x, int y, Attribute a, std::string_view value) {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetAttribute(kind, CellIndex(x, y), a, value);
  }
  void EraseFloors() {
    const LevelDocument::Unrecorded building(editor.document);
    editor.catalogue.current.kind = ObjectKind::Floors;
    for (int i = 0; i < kCellCount; ++i) EraseObject(editor.document, editor.catalogue.current, i);
  }
  // A new function; its position in the list.
  int AddFunction(std::string_view name) {
    const LevelDocument::Unrecorded building(editor.document);
    const int position = editor.document.CreateFunction(editor.log);
    ChangeFunction(position, [&](LevelFunction& f) { f.name = name; });
    return position;
  }
  template <typename Change>
  void ChangeFunction(int position, Change&& change) {
    LevelFunction f = editor.document.functions().at(position);
    change(f);
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetFunction(position, f);
  }
  static void SetCommand(LevelFunction& f, int slot, int set, std::string_view command, std::string_view target,
                         std::string_view p1, std::string_view p2) {
    const auto e = static_cast<std::size_t>(EntryIndex(slot, set));
    f.command[e] = command;
    f.target[e] = target;
    f.param1[e] = p1;
    f.param2[e] = p2;
  }
  void SetCommand(int position, int slot, int set, std::string_view command, std::string_view target,
                  std::string_view p1, std::string_view p2) {
    ChangeFunction(position, [&](LevelFunction& f) { SetCommand(f, slot, set, command, target, p1, p2); });
  }
  void SetSetsUsed(int position, int sets) {
    ChangeFunction(position, [&](LevelFunction& f) { f.setsUsed = sets; });
  }
  void AddBand(std::string_view text, std::string_view force) {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.AppendBand(text, "Rubber " + std::to_string(editor.document.bands().count() + 1), force);
  }

  // The level of the worked example: "Demo" by Ann.
  void BuildDemo() {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetSettings(LevelSettings{"Demo", "Ann", true, true, "0", "0"});
    EraseFloors();
    Place("fl-normal", 2, 3);
    Place("fl-normal", 2, 4);
    Place("fl-normal", 3, 3);
    Place("ac-blackball", 2, 3);
    Set(ObjectKind::Actors, 2, 3, kAttrName, "ball");
    Set(ObjectKind::Actors, 2, 3, kAttrPlayer, "0");
    Place("st-door-h", 5, 3);
    Set(ObjectKind::Stones, 5, 3, kAttrName, "door");
    Place("st-oxyd", 7, 4);
    Set(ObjectKind::Stones, 7, 4, kAttrName, "oxyd");
    Place("it-vortex-open", 3, 3);
    Set(ObjectKind::Items, 3, 3, kAttrTargetx, "10");
    Set(ObjectKind::Items, 3, 3, kAttrTargety, "1.0");
    AddBand("AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetStone(07,04), 10)", "10");
    const int doors = AddFunction("doors");
    SetCommand(doors, 0, 0, "vexlor.SendMessage", "door", "openclose", "");
    SetCommand(doors, 0, 1, "kill_stone", "", "7", "4");
    SetSetsUsed(doors, 2);
  }
};

// Everything a read can set, one fact a line; floors are listed where they
// are not the plain "fl-normal" of a reset.
inline std::string DumpLevel(const Editor& e) {
  std::ostringstream out;
  const LevelDocument& m = e.document;
  const LevelSettings& s = m.settings();
  out << "size " << m.levelw() << " " << m.levelh() << " button " << e.view.mapSizeButton << "\n";
  out << "name " << LuaString(s.mapName) << " author " << LuaString(s.author) << "\n";
  out << "reset-after-death " << s.resetAfterDeath << " shuffle " << s.shuffleOxyds << " force "
      << LuaString(s.forceX) << " " << LuaString(s.forceY) << "\n";
  const int plainFloor = e.images.imageNames().find("fl-normal");
  for (ObjectKind kind : kAllKinds) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int x = 0; x < kGridSize; ++x) {
        const CellObject& c = m.cell(kind, CellIndex(x, y));
        std::string attributes;
        for (int a = 0; a < kAttributeCount; ++a)
          if (!c.attribute(a).empty())
            attributes += " " + std::string(kAttributeNames[static_cast<std::size_t>(a)]) + "=" +
                          LuaString(c.attribute(a).view());
        const bool plain = kind == ObjectKind::Floors && c.imageIndex == plainFloor;
        if ((c.empty() || plain) && attributes.empty() && c.bandFrom == kNoLink && c.bandTo == kNoLink) continue;
        out << DisplayName(kind) << " " << x << "," << y << " "
            << (c.empty() ? std::string("(none)") : e.images.imageNames().at(c.imageIndex)) << attributes;
        if (c.bandFrom != kNoLink) out << " from " << c.bandFrom;
        if (c.bandTo != kNoLink) out << " to " << c.bandTo;
        out << "\n";
      }
    }
  }
  for (int b = 0; b < m.bands().count(); ++b)
    out << "band " << LuaString(m.bands().texts.at(b)) << " " << m.bands().labels.at(b) << " force "
        << m.bands().forces.at(b) << "\n";
  for (int i = 0; i < m.functions().count(); ++i) {
    const LevelFunction& f = m.functions().at(i);
    out << "function " << f.number << " " << LuaString(f.name.view()) << " sets " << f.setsUsed << "\n";
    for (int set = 0; set < kSetsPerFunction; ++set)
      for (int slot = 0; slot < kSlotsPerSet; ++slot) {
        const auto en = static_cast<std::size_t>(EntryIndex(slot, set));
        if (f.command[en].empty() && f.target[en].empty() && f.param1[en].empty() && f.param2[en].empty()) continue;
        out << "  set " << set << " slot " << slot << " " << LuaString(f.command[en].view()) << " "
            << LuaString(f.target[en].view()) << " " << LuaString(f.param1[en].view()) << " "
            << LuaString(f.param2[en].view()) << "\n";
      }
  }
  out << "referrers";
  for (const auto& r : m.referrers().items()) out << " " << LuaString(r);
  out << "\n";
  for (const auto& line : e.log.lines().items()) out << "log " << line << "\n";
  return out.str();
}

// Reads the text and dumps the result with the notes after it.
inline std::string ReadAndDump(LevelFixtureEditor& f, std::string_view text) {
  ReaderNotes read;
  f.editor.log.Clear();
  ReadLevelText(f.editor, text, &read);
  std::string notes;
  for (const ReaderNote& n : read.kept()) notes += "note " + std::to_string(n.line) + ": " + n.why + "\n";
  return DumpLevel(f.editor) + notes;
}

}  // namespace quarrion::testing
