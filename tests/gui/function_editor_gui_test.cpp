// The function editor's own widgets: the slot fields beside the sliders,
// the tooltips of each row and the status line.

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

TEST_F(FunctionEditorTest, EveryRowTellsWhatItsControlsDo) {
  for (int set = 0; set < kSetsPerFunction; ++set) {
    SCOPED_TRACE(set);
    const std::pair<int, std::string_view> tips[] = {{10501 + set, kCommandTip}, {10700 + set, kSetFnTip},
                                                     {10516 + set, kTargetTip},  {10521 + set, kParam1Tip},
                                                     {10526 + set, kParam2Tip},  {10506 + set, kSlotTip}};
    for (const auto& [number, tip] : tips) {
      ASSERT_NE(dialog->controls().widget(number), nullptr) << number;
      EXPECT_EQ(dialog->controls().widget(number)->toolTip().toStdString(), tip) << number;
    }
  }
}

TEST_F(FunctionEditorTest, SetFnSaysHowItLaidTheRowOut) {
  auto* status = dialog->controls().Named<QLabel>("Status");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), "");
  Control<QComboBox>(10502)->setEditText("kill_stone");
  QTest::mouseClick(Control<QPushButton>(10701), Qt::LeftButton);
  EXPECT_EQ(status->text(), "kill_stone: target not used; parameters are X and Y");
  Control<QSlider>(10507)->setValue(3);
  EXPECT_EQ(status->text(), "");
  QTest::mouseClick(Control<QPushButton>(10103), Qt::LeftButton);
}

}  // namespace
}  // namespace quarrion::testing
