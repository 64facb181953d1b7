// Templates: the list of the templates directory, name completion, loading
// as one step, saving, deleting, and the faults mended on the way.

#include "editing/level_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editing/history_commands.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::LevelFixtureEditor;

struct TemplatesFixture : LevelFixtureEditor {
  TemplatesFixture() : before(fs::current_path()) {  // which nothing moves
    fs::create_directories(dir / "templates");
    editor.settings.templatesDirectory = (dir / "templates").string();
  }
  testing::TempDir dir;
  fs::path before;
};

TEST(Templates, ListsTheLuaFilesSortedIgnoringCase) {
  TemplatesFixture f;
  for (const char* name : {"b.lua", "A.lua", "c.LUA", "d.lua.bak", "e.txt", "a2.lua", "Zed.lua"})
    f.dir.Write(std::string("templates/") + name, "-- NAME=x\r\n");
  fs::create_directory(f.dir / "templates" / "folder.lua");
  EXPECT_EQ(ListTemplates(f.editor.settings, f.editor.files.directories), (std::vector<std::string>{"A.lua", "a2.lua", "b.lua", "Zed.lua"}));
  EXPECT_EQ(f.editor.files.directories.chosen, fs::path(f.editor.settings.templatesDirectory));

  // A missing directory leaves the directory chosen last as it was.
  f.editor.settings.templatesDirectory = (f.dir / "gone").string();
  ListTemplates(f.editor.settings, f.editor.files.directories);
  EXPECT_EQ(f.editor.files.directories.chosen, f.dir / "templates");
  EXPECT_EQ(fs::current_path(), f.before);
}

TEST(Templates, NamesAreCompletedAndStayInTheDirectory) {
  const std::pair<const char*, const char*> cases[] = {
      {"cave", "cave.lua"},      {"cave.lua", "cave.lua"},   {"my.lua.old", "my.lua.old.lua"},
      {"../x", "_.._x.lua"},     {"a/b\\c", "a_b_c.lua"},    {".hidden", "_.hidden.lua"},
      {"x.lua/../../y", "x.lua_.._.._y.lua"},
  };
  for (const auto& [typed, file] : cases) EXPECT_EQ(CompleteTemplateName(typed), file) << typed;
}

TEST(Templates, SaveLoadAndDelete) {
  TemplatesFixture f;
  f.BuildDemo();
  ASSERT_TRUE(SaveTemplate(f.editor, "demo"));
  const fs::path file = f.dir / "templates" / "demo.lua";
  ASSERT_TRUE(fs::exists(file));
  const std::string written = FormatLevel(f.editor);
  EXPECT_EQ(testing::ReadFileText(file), written);
  ASSERT_TRUE(SaveTemplate(f.editor, "../escape"));  // stays inside
  EXPECT_TRUE(fs::exists(f.dir / "templates" / "_.._escape.lua"));
  EXPECT_FALSE(fs::exists(f.dir / "escape.lua"));

  // Loading is one step, undone to the level before.
  ResetMap(f.editor);
  const std::string empty = FormatLevel(f.editor);
  ASSERT_TRUE(LoadTemplate(f.editor, "demo.lua"));
  EXPECT_EQ(f.editor.document.settings().mapName, "Demo");
  EXPECT_EQ(f.At(ObjectKind::Actors, 2, 3).attribute(kAttrName), "ball");
  EXPECT_EQ(f.editor.document.functions().count(), 1);
  EXPECT_EQ(UndoText(f.editor.document), "Undo New from Template");
  UndoStep(f.editor);
  EXPECT_EQ(FormatLevel(f.editor), empty);

  // A template that cannot be read leaves the level and says why.
  f.editor.log.Clear();
  EXPECT_FALSE(LoadTemplate(f.editor, "missing.lua"));
  EXPECT_EQ(FormatLevel(f.editor), empty);
  EXPECT_EQ(f.desktop.messages.back(), "could not read missing.lua: No such file or directory");
  EXPECT_EQ(UndoText(f.editor.document), "Undo Reset Map");

  EXPECT_TRUE(DeleteTemplate(f.editor, "demo"));
  EXPECT_FALSE(fs::exists(file));
  // A failed deletion says so.
  EXPECT_FALSE(DeleteTemplate(f.editor, "demo"));
  EXPECT_EQ(f.desktop.messages.back(), "could not delete demo.lua: No such file or directory");
  fs::create_directory(f.dir / "templates" / "folder.lua");
  EXPECT_FALSE(DeleteTemplate(f.editor, "folder.lua"));
  EXPECT_TRUE(fs::exists(f.dir / "templates" / "folder.lua"));
}

TEST(Templates, ListedNamesAreTheFilesAndOddNamesStayOneListedFile) {
  TemplatesFixture f;
  f.BuildDemo();
  f.dir.Write("templates/.hid.lua", "-- NAME=hidden\r\n");
  f.dir.Write("templates/_.hid.lua", "-- NAME=other\r\n");
  const auto listed = ListTemplates(f.editor.settings, f.editor.files.directories);
  ASSERT_NE(std::find(listed.begin(), listed.end(), ".hid.lua"), listed.end());

  // Deleting a listed template removes exactly that file.
  std::string deleted;
  EXPECT_TRUE(DeleteTemplate(f.editor, ".hid.lua", &deleted));
  EXPECT_EQ(deleted, ".hid.lua");
  EXPECT_FALSE(fs::exists(f.dir / "templates" / ".hid.lua"));
  EXPECT_TRUE(fs::exists(f.dir / "templates" / "_.hid.lua"));

  // A name that would climb out stays one name, and the list shows it.
  ASSERT_TRUE(SaveTemplate(f.editor, "x.lua/../../y"));
  EXPECT_FALSE(fs::exists(f.dir / "y.lua"));
  const auto after = ListTemplates(f.editor.settings, f.editor.files.directories);
  EXPECT_NE(std::find(after.begin(), after.end(), "x.lua_.._.._y.lua"), after.end());

  // A name is never cut at a NUL or bent by another control character.
  f.desktop.messages.clear();
  for (std::string name : {std::string("cut\0off", 7), std::string("line\nbreak")}) {
    EXPECT_FALSE(SaveTemplate(f.editor, name));
    EXPECT_FALSE(DeleteTemplate(f.editor, name));
  }
  EXPECT_FALSE(fs::exists(f.dir / "templates" / "cut"));
  EXPECT_FALSE(fs::exists(f.dir / "templates" / "cut.lua"));
  ASSERT_FALSE(f.desktop.messages.empty());
  EXPECT_EQ(f.desktop.messages.back(), "a template name cannot hold control characters");
}

}  // namespace
}  // namespace quarrion
