// The function editor's own widgets: the slot fields beside the sliders.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "gui_support.h"
#include "ui/function_editor_dialog.h"

namespace quarrion::testing {
namespace {

class FunctionEditorTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
    LevelFunction function;
    function.name = "doors";
    function.command[0] = "set_stone";
    function.target[0] = "st-wood";
    dialog = std::make_unique<FunctionEditorDialog>(*editor, function, window.get());
    dialog->show();
    Settle();
  }
  void TearDown() override {
    dialog.reset();
    GuiTest::TearDown();
  }
  template <class T>
  T* Control(int number) const {
    return dialog->controls().control<T>(number);
  }
  std::unique_ptr<FunctionEditorDialog> dialog;
};

// The slot fields show the slot a slider chose; they take typing, which
// shows no other slot and goes into no record, until the slider moves again.
TEST_F(FunctionEditorTest, SlotFieldsTakeTypingThatNothingReads) {
  for (int set = 0; set < kSetsPerFunction; ++set) {
    auto* slot = Control<QLineEdit>(10511 + set);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isReadOnly()) << set;
    EXPECT_EQ(slot->text(), "0");
  }
  auto* slot = Control<QLineEdit>(10511);
  slot->selectAll();
  QTest::keyClicks(slot, "5");
  QTest::mouseClick(Control<QPushButton>(10700), Qt::LeftButton);  // set FN
  EXPECT_EQ(slot->text(), "5");
  EXPECT_EQ(Control<QComboBox>(10516)->currentText(), "st-wood");  // slot 0 is still shown
  Control<QSlider>(10506)->setValue(2);
  EXPECT_EQ(slot->text(), "2");
  Control<QSlider>(10506)->setValue(0);
  EXPECT_EQ(Control<QComboBox>(10501)->currentText(), "set_stone");
  QTest::mouseClick(Control<QPushButton>(10103), Qt::LeftButton);  // OK
  EXPECT_EQ(dialog->record().command[0], "set_stone");
  EXPECT_EQ(dialog->record().target[0], "st-wood");
  for (int e = 1; e < kEntriesPerFunction; ++e) EXPECT_EQ(dialog->record().command[static_cast<std::size_t>(e)], "") << e;
}

}  // namespace
}  // namespace quarrion::testing
