// The clipboard's text is the level file's own lines: pasted into a level
// file after its header, a real Lua 5.4 runs it and the game gets the copied
// objects at their places from the selection's corner, with their attributes,
// their band and the function their switch calls.

#include <gtest/gtest.h>

#include "editing/clipboard_cells.h"
#include "level_file_support.h"
#include "levelfile/band_links.h"
#include "lua_stub.h"

namespace quarrion {
namespace {

using testing::LevelFixtureEditor;
using testing::LuaLevelRun;
using testing::LuaRecord;

TEST(ClipboardLua, TheCopiedLinesRunInALevelFile) {
  LevelFixtureEditor f;
  f.Place("ac-blackball", 5, 4);
  f.Place("st-brick", 6, 4);
  f.Set(ObjectKind::Actors, 5, 4, kAttrName, "a \"quoted\" ball\\");
  f.Set(ObjectKind::Stones, 6, 4, kAttrAction, "callback");
  f.Set(ObjectKind::Stones, 6, 4, kAttrTarget, "doors");
  f.SetSetsUsed(f.AddFunction("doors"), 1);
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.AppendBand(ComposeBandText({"a \"quoted\" ball\\", true, "", 6, 4}, 10), "Rubber 01", "12");
  }
  f.editor.tools.selection.SetRectangle(5, 4, 6, 4, true);
  f.EraseFloors();
  const std::string text = StampText(TakeStamp(f.editor), f.editor.images);
  LuaLevelRun lua;
  ASSERT_EQ(lua.Run("local flag = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}\r\n" + text), "") << text;
  const std::vector<LuaRecord> expected = {
      {"set_actor", "ac-blackball", "0.5", "0.5", "name", "a \"quoted\" ball\\"},
      {"set_stone", "st-brick", "1", "0", "target", "doors", "action", "callback"},
      {"AddRubberBand", "object:a \"quoted\" ball\\", "stone:1,0", "12"}};
  EXPECT_EQ(lua.TakeRecords(), expected);
  EXPECT_EQ(lua.Call("doors"), "");
}

}  // namespace
}  // namespace quarrion
