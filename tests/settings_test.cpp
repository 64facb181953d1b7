#include "editing/settings.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::TempDir;

Settings FromText(const std::string& text) {
  TempDir dir;
  return ReadSettings(dir.Write("vexloredit.ini", text));
}

TEST(ReadSettings, TakesTheFirstTwoValueLinesOfPathsAndTheCursorOption) {
  struct Case { const char* name; std::string text; Settings expected; };
  const Case cases[] = {
      {"comments and short lines are skipped",
       "[PATHS]\r\n; levels\r\n/home/me/levels\r\n..\r\n../tpl\r\n", {"/home/me/levels", "../tpl", 0}},
      {"a header in place of a path leaves it empty and options are searched again",
       "[PATHS]\n[OPTIONS]\nEE_Cursor = 1\n", {"", "EE_Cursor = 1", 1}},
      {"header case ignored, blanks kept in paths", "[paths]\n my dir \n\n[Options]\nx EE_Cursor=  -3z\n",
       {" my dir ", "", -3}},
      {"EE_Cursor without = gives 0", "[OPTIONS]\nEE_Cursor 5\n", {"", "", 0}},
      {"another header ends the option search", "[OPTIONS]\n[OTHER]\nEE_Cursor=1\n", {"", "", 0}},
      {"sections in either order", "[OPTIONS]\nEE_Cursor=2\n[PATHS]\nlvl\ntpl\n", {"lvl", "tpl", 2}},
      {"a header with blanks is not a header", " [PATHS]\nlvl\n", {"", "", 0}},
      {"non-numeric value", "[OPTIONS]\nEE_Cursor=yes\n", {"", "", 0}},
      {"no sections", "levels\n", {"", "", 0}},
      {"end of file inside the section", "[PATHS]\nonly\n", {"only", "", 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FromText(c.text), c.expected) << c.name;
}

TEST(ReadSettings, LuaFormFiveInTheOptionsChoosesTheLua5Form) {
  struct Case { const char* name; std::string text; LuaForm form; int cursor; };
  const Case cases[] = {
      {"absent", "[OPTIONS]\nEE_Cursor=1\n", LuaForm::Lua4, 1},
      {"five, before the cursor line", "[OPTIONS]\nLuaForm=5\nEE_Cursor=1\n", LuaForm::Lua5, 1},
      {"five, after the cursor line", "[options]\r\nEE_Cursor=1\r\nLuaForm = 5 \r\n", LuaForm::Lua5, 1},
      {"another value", "[OPTIONS]\nLuaForm=4\n", LuaForm::Lua4, 0},
      {"a value that only begins with 5", "[OPTIONS]\nLuaForm=51\n", LuaForm::Lua4, 0},
      {"the first line counts", "[OPTIONS]\nLuaForm=4\nLuaForm=5\n", LuaForm::Lua4, 0},
      {"another key", "[OPTIONS]\nMyLuaForm=5\n", LuaForm::Lua4, 0},
      {"outside the options", "[PATHS]\nlvl\ntpl\nLuaForm=5\n", LuaForm::Lua4, 0},
      {"after the next section", "[OPTIONS]\n[PATHS]\nLuaForm=5\n", LuaForm::Lua4, 0},
  };
  for (const Case& c : cases) {
    const Settings settings = FromText(c.text);
    EXPECT_EQ(settings.luaForm, c.form) << c.name;
    EXPECT_EQ(settings.cursorOption, c.cursor) << c.name;
  }
}

TEST(ReadSettings, MissingFileGivesDefaults) {
  TempDir dir;
  EXPECT_EQ(ReadSettings(dir / "vexloredit.ini"), Settings{});
}

TEST(ReadSettings, ReadsAReadOnlyFile) {
  TempDir dir;
  auto file = dir.Write("vexloredit.ini", "[PATHS]\nlevels\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadSettings(file).levelsDirectory, "levels");
}

TEST(LineReader, SplitsAtLimitOrReadsWholeLines) {
  TempDir dir;
  const std::string longLine(600, 'a');
  auto file = dir.Write("f", longLine + "\r\nb\n\nlast");
  {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    LineReader reader(f, 255);
    EXPECT_EQ(reader.Next()->size(), 255u);
    EXPECT_EQ(reader.Next()->size(), 255u);
    EXPECT_EQ(reader.Next()->size(), 90u);
    EXPECT_EQ(*reader.Next(), "b");
    std::fclose(f);
  }
  std::FILE* f = std::fopen(file.c_str(), "rb");
  LineReader reader(f);
  EXPECT_EQ(*reader.Next(), longLine);
  EXPECT_EQ(*reader.Next(), "b");
  EXPECT_EQ(*reader.Next(), "");
  EXPECT_EQ(*reader.Next(), "last");
  EXPECT_EQ(reader.lineNumber(), 4);
  EXPECT_FALSE(reader.Next());
  std::fclose(f);
}

}  // namespace
}  // namespace quarrion
