// File > Export Level... with templates in the export directory, and File >
// Write for Lua 5, with the settings file's LuaForm behind it.

#include <QListWidget>
#include <QPushButton>

#include "gui_support.h"
#include "editing/commands.h"
#include "editing/level_saving.h"
#include "levelfile/level_writer.h"
#include "ui/export_dialog.h"

namespace quarrion::testing {
namespace {

namespace fs = std::filesystem;

class ExportTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    editor->places.fallbacks.dataDirectory = dir / "data";
    fs::create_directories(dir / "data" / "export");
    dir.Write("data/export/web.html", "# extension: html\n<h1>{title:xml}</h1>\n");
    dir.Write("data/export/game.xml",
              "# extension: xml\n<level><title>{title:xml}</title><script><![CDATA[{lua}]]></script></level>\n");
    Start();
  }
  ExportLevelDialog* OpenExport() {
    Trigger(command::kExportLevel);
    Settle();
    return window->findChild<ExportLevelDialog*>();
  }
};

TEST_F(ExportTest, ExportsThroughTheChosenTemplateBesideTheLevelAndLeavesTheLevelAlone) {
  Put("st-brick", 2, 2);
  const fs::path level = dir / "levels" / "demo.lua";
  ASSERT_TRUE(WriteLevelFile(*editor, level));
  ClickView(CellPoint(4, 4));  // one step after the save: modified, with something to undo
  ASSERT_TRUE(editor->document.modified());
  const std::string file = TempDir::Read(level);
  const std::string before = FormatLevel(editor->document, editor->images);
  const bool undo = editor->document.history().canUndo();

  ExportLevelDialog* dialog = OpenExport();
  ASSERT_NE(dialog, nullptr);
  QListWidget* list = dialog->templates();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("game.xml"));
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("web.html"));
  list->setCurrentRow(0);
  QTest::mouseClick(dialog->exportButton(), Qt::LeftButton);
  Settle();

  const std::string exported = TempDir::Read(dir / "levels" / "demo.xml");
  const std::string lua = FormatLevel(editor->document, editor->images, nullptr, LuaForm::Lua5);
  EXPECT_EQ(exported, "<level><title>Map 001</title><script><![CDATA[" + lua + "]]></script></level>\n");
  EXPECT_EQ(window->findChild<ExportLevelDialog*>(), nullptr);  // closed by the export
  EXPECT_EQ(editor->log.lines().items().back(), "exported to " + (dir / "levels" / "demo.xml").string());
  // The level, its file and the history are as they were.
  EXPECT_EQ(FormatLevel(editor->document, editor->images), before);
  EXPECT_EQ(TempDir::Read(level), file);
  EXPECT_EQ(editor->files.level, level);
  EXPECT_TRUE(editor->document.modified());
  EXPECT_EQ(editor->document.history().canUndo(), undo);
}

TEST_F(ExportTest, AnotherTemplateIsChosenWithAFileDialogAndAFailureKeepsTheDialogOpen) {
  ASSERT_TRUE(WriteLevelFile(*editor, dir / "levels" / "demo.lua"));
  const fs::path other = dir.Write("broken.tpl", "# extension: txt\n{lua} {titel}\n");
  desktop.SetFileAnswerer([&](FileDialogKind, const QString&) { return std::optional<fs::path>(other); });
  ExportLevelDialog* dialog = OpenExport();
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(dialog->otherButton(), Qt::LeftButton);
  EXPECT_EQ(desktop.lastDialogStart(), dir / "data" / "export");
  ASSERT_EQ(dialog->templates()->count(), 3);
  EXPECT_EQ(dialog->templates()->currentItem()->text().toStdString(), other.string());
  QTest::mouseClick(dialog->exportButton(), Qt::LeftButton);
  Settle();
  ASSERT_FALSE(answeredMessages.empty());
  EXPECT_NE(answeredMessages.back().find("unknown placeholder {titel}"), std::string::npos) << answeredMessages.back();
  EXPECT_FALSE(fs::exists(dir / "levels" / "demo.txt"));
  EXPECT_EQ(window->findChild<ExportLevelDialog*>(), dialog);
  dialog->reject();
}

TEST_F(ExportTest, WriteForLua5SwitchesTheFormOfTheFilesWritten) {
  QAction* lua5 = Menu(command::kWriteForLua5);
  ASSERT_NE(lua5, nullptr);
  EXPECT_TRUE(lua5->isCheckable());
  EXPECT_FALSE(lua5->isChecked());
  Put("st-brick", 2, 2);
  {
    const LevelDocument::Unrecorded building(editor->document);
    editor->document.SetAttribute(ObjectKind::Stones, CellIndex(2, 2), kAttrInterval, "2");
  }
  const fs::path level = dir / "levels" / "form.lua";
  ASSERT_TRUE(WriteLevelFile(*editor, level));
  EXPECT_NE(TempDir::Read(level).find("{interval=\"2\"}"), std::string::npos);
  Trigger(command::kWriteForLua5);
  EXPECT_TRUE(lua5->isChecked());
  ASSERT_TRUE(WriteLevelFile(*editor, level));
  EXPECT_NE(TempDir::Read(level).find("{interval=2}"), std::string::npos);
  Trigger(command::kWriteForLua5);
  EXPECT_FALSE(lua5->isChecked());
  EXPECT_EQ(editor->settings.luaForm, LuaForm::Lua4);
}

class Lua5SettingsTest : public GuiTest {
 protected:
  std::string SettingsText() const override { return "[PATHS]\nlevels\ntemplates\n[OPTIONS]\nLuaForm=5\n"; }
};

TEST_F(Lua5SettingsTest, LuaFormFiveInTheSettingsFileChecksWriteForLua5AtStartUp) {
  Start();
  EXPECT_EQ(editor->settings.luaForm, LuaForm::Lua5);
  EXPECT_TRUE(Menu(command::kWriteForLua5)->isChecked());
}

}  // namespace
}  // namespace quarrion::testing
