// The Lua 5 form of the level file: the same level as the old form, with
// "flag" for "%flag" and decimal numbers as numbers; the reader reads both.

#include "levelfile/lua_form.h"

#include <gtest/gtest.h>

#include "level_file_support.h"

namespace quarrion {
namespace {

using testing::LevelFixture;
using testing::LevelFixtureEditor;
using testing::ReadFileText;

struct FormCase {
  LuaForm form;
  const char* file;
};
// The first test walks this table twice, once for the form read and once for the form written, so
// both forms must be listed or part of rewritten stays empty.
constexpr FormCase kForms[] = {{LuaForm::Lua4, "worked_example.lua"}, {LuaForm::Lua5, "worked_example_lua5.lua"}};

TEST(LuaForm, TheWorkedExampleIsWrittenInEitherFormAndReadsBackAsTheSameLevel) {
  const std::string expected = ReadFileText(LevelFixture("worked_example.expected"));
  // What the level read from each file writes in each form.
  std::string rewritten[2][2];
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.file);
    LevelFixtureEditor f;
    f.BuildDemo();
    const std::string fixture = ReadFileText(LevelFixture(c.file));
    ASSERT_FALSE(fixture.empty());
    // The level built in memory must be written exactly as the fixture; the read below starts from
    // the fixture alone, in a fresh editor.
    EXPECT_EQ(FormatLevel(f.editor.document, f.editor.images, nullptr, c.form), fixture);
    LevelFixtureEditor g;
    EXPECT_EQ(testing::ReadAndDump(g, fixture), expected);
    // The first index is the form the level was read from, the second the form it is written in;
    // the casts need enum values of 0 and 1.
    for (const FormCase& other : kForms)
      rewritten[static_cast<int>(c.form)][static_cast<int>(other.form)] =
          FormatLevel(g.editor.document, g.editor.images, nullptr, other.form);
  }
  // A level saved in one form opens and saves in the other as the same file.
  EXPECT_EQ(rewritten[0][0], rewritten[1][0]);
  EXPECT_EQ(rewritten[0][1], rewritten[1][1]);
  // Without this, a writer that ignored the form would pass the two comparisons above.
  EXPECT_NE(rewritten[0][0], rewritten[0][1]);
}

TEST(LuaForm, DecimalNumbersAreTheWholeTextOfSignDigitsAndFraction) {
  // Judged as text, not by value: leading zeros are accepted, and thirty digits pass though no
  // 64-bit integer holds them.
  for (const char* number : {"0", "-3", "10.5", "007", "-0.25", "123456789012345678901234567890"})
    EXPECT_TRUE(IsDecimalNumber(number)) << number;
  // A point needs digits on both sides. A conversion by strtod would accept "1e3", " 5", "0x10"
  // and "inf", so it could not stand in for this check.
  for (const char* text : {"", "-", "1e3", " 5", "5 ", "0x10", "5.", ".5", "+1", "1.2.3", "--1", "1,5", "inf", "nan"})
    EXPECT_FALSE(IsDecimalNumber(text)) << text;
}

TEST(LuaForm, NumbersGoUnquotedExceptInTheAttributesOfNamesAndWords) {
  // One attribute set on one object, and the text expected between the braces of its line.
  struct Case {
    ObjectKind kind;
    Attribute attribute;
    const char* value;
    const char* written;
  };
  // Two things decide the quotes, the value and the attribute: interval 2.25 goes bare, color 1e3
  // is quoted for its value, name 7 for its attribute.
  const Case cases[] = {
      {ObjectKind::Actors, kAttrPlayer, "0", "player=0"},
      {ObjectKind::Actors, kAttrMouseforce, "-3", "mouseforce=-3"},
      {ObjectKind::Stones, kAttrInterval, "2.25", "interval=2.25"},
      {ObjectKind::Stones, kAttrTargetx, "10.5", "targetx=10.5"},
      {ObjectKind::Items, kAttrTargety, "4", "targety=4.5"},  // the cell's centre, then a number
      {ObjectKind::Items, kAttrTargetx, "x", "targetx=\"x.5\""},
      {ObjectKind::Stones, kAttrColor, "1e3", "color=\"1e3\""},
      {ObjectKind::Stones, kAttrStrength, " 5", "strength=\" 5\""},
      {ObjectKind::Stones, kAttrRange, "0x10", "range=\"0x10\""},
      {ObjectKind::Stones, kAttrOn, "TRUE", "on=\"TRUE\""},
      {ObjectKind::Stones, kAttrName, "7", "name=\"7\""},
      {ObjectKind::Stones, kAttrText, "12", "text=\"12\""},
      {ObjectKind::Stones, kAttrTarget, "3", "target=\"3\""},
      {ObjectKind::Stones, kAttrAction, "1", "action=\"1\""},
      {ObjectKind::Stones, kAttrSignal, "0", "signal=\"0\""},
      {ObjectKind::Stones, kAttrFlavor, "2", "flavor=\"2\""},
      {ObjectKind::Stones, kAttrType, "5", "type=\"5\""},
  };
  for (const Case& c : cases) {
    LevelFixtureEditor f;
    const bool item = c.kind == ObjectKind::Items;
    const bool actor = c.kind == ObjectKind::Actors;
    f.Place(item ? "it-key" : actor ? "ac-blackball" : "st-brick", 1, 2);
    f.Set(c.kind, 1, 2, c.attribute, c.value);
    const std::string text = FormatLevel(f.editor.document, f.editor.images, nullptr, LuaForm::Lua5);
    const std::string call = item ? "set_item(\"it-key\", 01, 02, {"
                                  : actor ? "set_actor(\"ac-blackball\", 01.5, 02.5, {" : "set_stone(\"st-brick\", 01, 02, {";
    // The line breaks on both sides make this match a whole line, so a second attribute or
    // trailing text would fail it.
    EXPECT_NE(text.find("\r\n" + call + c.written + "})\r\n"), std::string::npos) << c.value << "\n" << text;
    // Whatever the form, the value reads back as the text it was.
    LevelFixtureEditor g;
    ReadLevelText(g.editor, text);
    // An item's target keeps the half cell the writer added: "4" is written as 4.5 and reads back
    // as "4.5".
    EXPECT_EQ(g.Cell(c.kind, 1, 2).attribute(c.attribute).view(),
              item && (c.attribute == kAttrTargetx || c.attribute == kAttrTargety) ? std::string(c.value) + ".5"
                                                                                   : std::string(c.value));
  }
}

}  // namespace
}  // namespace quarrion
