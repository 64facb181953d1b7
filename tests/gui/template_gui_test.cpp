#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editing/commands.h"
#include "gui_support.h"
#include "ui/template_dialogs.h"

namespace quarrion::testing {
namespace {

class TemplateTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    dir.Write("templates/b.lua", "-- NAME=Bee\r\n-- AUTHOR=Ann\r\n");
    dir.Write("templates/A.lua", "-- NAME=Aye\r\n");
    dir.Write("templates/notes.txt", "not a level");
    Start();
  }
  TemplateDialog* Dialog() const { return qobject_cast<TemplateDialog*>(window->templateDialog()); }
  template <class T>
  T* DialogControl(int number) const {
    return Dialog() ? Dialog()->controls().control<T>(number) : nullptr;
  }
  QStringList Names() const {
    QStringList names;
    auto* list = DialogControl<QListWidget>(10123);
    for (int i = 0; list && i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
};

TEST_F(TemplateTest, NewFromTemplateLoadsByDoubleClickAsOneStep) {
  Trigger(command::kNewFromTemplate);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->windowTitle(), "Templates");
  EXPECT_FALSE(window->isEnabled());
  EXPECT_EQ(Names(), (QStringList{"A.lua", "b.lua"}));
  QTest::keyClick(Dialog(), Qt::Key_Escape);  // ignored
  ASSERT_NE(Dialog(), nullptr);

  auto* list = DialogControl<QListWidget>(10123);
  QListWidgetItem* bee = list->item(1);
  const QPoint at = list->visualItemRect(bee).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(editor->document.settings().mapName, "Bee");
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo New from Template");
  Trigger(command::kUndo);
  EXPECT_EQ(editor->document.settings().mapName, "Map 001");

  // Load with nothing selected just closes the chooser.
  Trigger(command::kNewFromTemplate);
  QTest::mouseClick(DialogControl<QPushButton>(10085), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(editor->document.settings().mapName, "Map 001");
}

TEST_F(TemplateTest, SaveDeleteAndCancel) {
  Trigger(command::kSaveAsTemplate);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->windowTitle(), "Save Template");
  QTest::keyClicks(DialogControl<QLineEdit>(10039), "mine");
  QTest::keyClick(DialogControl<QLineEdit>(10039), Qt::Key_Return);  // Return presses OK
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(dir / "templates" / "mine.lua"));

  // Delete keeps the dialog open and takes the entry away with the file.
  Trigger(command::kSaveAsTemplate);
  EXPECT_EQ(Names(), (QStringList{"A.lua", "b.lua", "mine.lua"}));
  DialogControl<QListWidget>(10123)->setCurrentRow(0);
  QTest::mouseClick(DialogControl<QPushButton>(10030), Qt::LeftButton);
  Settle();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Names(), (QStringList{"b.lua", "mine.lua"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "templates" / "A.lua"));
  QTest::mouseClick(DialogControl<QPushButton>(10018), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(window->isEnabled());
}

}  // namespace
}  // namespace quarrion::testing
