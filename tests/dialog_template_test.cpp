#include "resources/dialog_template.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/embedded.h"
#include "resources/missing_resource.h"

namespace quarrion {
namespace {

TEST(DialogTemplate, EveryEmbeddedTemplateReads) {
  int templates = 0;
  for (auto name : EmbeddedResourceNames()) {
    if (!name.starts_with("IDD_")) continue;
    ++templates;
    TemplateError error;
    const auto t = LoadDialogTemplate(name, &error);
    ASSERT_TRUE(t) << name << " line " << error.line << ": " << error.why;
  }
  // IDD_MAIN, IDD_LOG, IDD_MINI, IDD_SHOWCASE, IDD_WAIT, 18 property dialogs, the function editor,
  // the rubber-band window and the two template dialogs
  EXPECT_EQ(templates, 27);
}

// The main window's controls at their places (dialog units), as the window's table gives them.
// Code finds a numbered control by its name, else by its caption, when no
// other has it (the function editor's sets share the captions of their labels).
TEST(DialogTemplate, ControlsAreFoundByNameAndEveryNameIsOne) {
  static std::vector<std::string> reported;
  reported.clear();
  const MissingResourceHandler before = SetMissingResourceHandler([](std::string_view what) { reported.emplace_back(what); });
  for (auto name : EmbeddedResourceNames()) {
    if (!name.starts_with("IDD_")) continue;
    const auto t = LoadDialogTemplate(name);
    ASSERT_TRUE(t) << name;
    std::multiset<std::string_view> names;
    for (const ControlTemplate& c : t->controls)
      if (c.number > 0) names.insert(ControlName(c));
    for (const ControlTemplate& c : t->controls) {
      if (c.number > 0 && !ControlName(c).empty() && names.count(ControlName(c)) == 1) {
        EXPECT_EQ(t->Named(ControlName(c)), &c) << name << " " << c.number;
      }
    }
  }
  EXPECT_TRUE(reported.empty()) << reported.front();

  const auto t = ParseDialogTemplate(
      "dialog IDD_X\nsize 10 10\n"
      "control 1 button \"OK\" 0 0 5 5\n"
      "control 2 edit \"\" 0 0 5 5 name \"Name\"\n"
      "control - static \"Name\" 0 0 5 5\n"  // no number: not a control code binds
      "control 3 static \"Twice\" 0 0 5 5\n"
      "control 4 static \"Twice\" 0 0 5 5\n");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Named("OK")->number, 1);
  EXPECT_EQ(t->Named("Name")->number, 2);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(t->Named("Cancel"), nullptr);
  EXPECT_EQ(t->Named("Twice"), nullptr);
  EXPECT_EQ(reported, (std::vector<std::string>{"IDD_X has no control named \"Cancel\"",
                                                "IDD_X has two controls named \"Twice\""}));
  SetMissingResourceHandler(before);
}

TEST(DialogTemplate, MainWindowHoldsEveryControlAtItsPlace) {
  const auto t = LoadDialogTemplate("IDD_MAIN");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->caption, "Quarrion 1.0");
  EXPECT_EQ(t->width, 537);
  EXPECT_EQ(t->height, 304);
  struct Case {
    int number;
    ControlKind kind;
    const char* text;
    DialogRect place;
  };
  const Case cases[] = {
      {10053, ControlKind::Static, "", {7, 6, 429, 238}},
      {10181, ControlKind::HScroll, "", {7, 245, 429, 8}},
      {10182, ControlKind::VScroll, "", {436, 6, 10, 238}},
      {10028, ControlKind::Static, "---", {455, 30, 75, 13}},
      {10037, ControlKind::Static, "", {468, 47, 18, 8}},
      {10038, ControlKind::Static, "", {512, 47, 18, 8}},
      {10180, ControlKind::Button, "", {491, 47, 8, 8}},
      {10090, ControlKind::Edit, "", {455, 68, 75, 12}},
      {10013, ControlKind::Edit, "", {455, 92, 75, 12}},
      {10012, ControlKind::Button, "Toggle Rubberband Mode", {456, 110, 74, 19}},
      {10094, ControlKind::Static, "", {456, 141, 74, 9}},
      {10019, ControlKind::List, "", {456, 152, 73, 95}},
      {10035, ControlKind::Static, "", {456, 152, 74, 125}},
      {10050, ControlKind::Button, "Floors", {456, 248, 35, 13}},
      {10161, ControlKind::Button, "Stones", {494, 248, 35, 13}},
      {10072, ControlKind::Button, "Items", {456, 264, 35, 13}},
      {10011, ControlKind::Button, "Actors", {494, 264, 35, 13}},
      {10043, ControlKind::Button, "Exit", {455, 283, 75, 16}},
      {10014, ControlKind::Button, "Border", {137, 271, 35, 9}},
      {10022, ControlKind::Button, "Checker", {179, 271, 35, 9}},
      {10049, ControlKind::Button, "Floor", {137, 282, 35, 9}},
      {10048, ControlKind::CheckBox, "Fill", {179, 282, 35, 9}},
      {10112, ControlKind::CheckBox, "Reset map after marble death", {225, 275, 111, 8}},
      {10125, ControlKind::CheckBox, "Shuffle order of Oxyd stones", {225, 264, 111, 8}},
      {10704, ControlKind::Edit, "", {290, 287, 19, 12}},
      {10705, ControlKind::Edit, "", {319, 287, 19, 12}},
      {10058, ControlKind::CheckBox, "", {267, 145, 12, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const auto* control = t->control(c.number);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, c.kind);
    EXPECT_EQ(control->text, c.text);
    ASSERT_TRUE(control->place);
    EXPECT_EQ(*control->place, c.place);
  }
  // The nine map-size buttons: column by width factor, row by height factor, one radio group.
  const char* texts[] = {"1x1", "1x2", "1x3", "2x1", "2x2", "2x3", "3x1", "3x2", "3x3"};
  for (int i = 0; i < 9; ++i) {
    const auto* b = t->control(10001 + i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text, texts[i]);
    EXPECT_TRUE(b->pushLike);
    EXPECT_EQ(b->group, "mapsize");
    EXPECT_EQ(*b->place, (DialogRect{351 + 26 * (i / 3), 263 + 13 * (i % 3), 22, 10}));
  }
  EXPECT_TRUE(t->control(10048)->pushLike);
  EXPECT_TRUE(t->control(10053)->hidden);
  EXPECT_TRUE(t->control(10058)->hidden);
  EXPECT_TRUE(t->control(10123)->extendedSelection);
  EXPECT_TRUE(t->control(10180)->flat);
}

TEST(DialogTemplate, ToolWindowTemplates) {
  const auto log = LoadDialogTemplate("IDD_LOG");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->caption, "Log");
  EXPECT_TRUE(log->noClose);
  EXPECT_EQ(*log->control(10087)->place, (DialogRect{0, 0, 221, 88}));
  EXPECT_EQ(log->control(10023)->text, "Clear");
  EXPECT_EQ(log->control(10061)->text, "Hide");
  EXPECT_EQ(LoadDialogTemplate("IDD_MINI")->caption, "Mini Map");
  const auto palette = LoadDialogTemplate("IDD_SHOWCASE");
  EXPECT_EQ(palette->caption, "");
  EXPECT_EQ(*palette->place, (DialogRect{538, 80, 0, 0}));
  const auto wait = LoadDialogTemplate("IDD_WAIT");
  ASSERT_EQ(wait->controls.size(), 1u);
  EXPECT_EQ(wait->controls[0].text, "Loading Graphics ... stand by.");
  EXPECT_TRUE(wait->noTitle);
  EXPECT_FALSE(LoadDialogTemplate("IDD_NONE"));
}

TEST(DialogTemplate, DialogUnitsToPixels) {
  DialogTemplate classic;  // 6 x 13: x px = dlu * 1.5, y px = dlu * 13 / 8
  EXPECT_EQ(classic.ToPixels({0, 88, 168, 14}), (DialogRect{0, 143, 252, 23}));
  EXPECT_EQ(classic.PixelsX(221), 332);  // 331.5 rounds up
  const auto main = LoadDialogTemplate("IDD_MAIN");
  // The hidden frame of the map view covers its 640 x 416 pixels at (9, 9) within a pixel or two.
  const auto frame = main->ToPixels(*main->control(10053)->place);
  EXPECT_EQ(frame, (DialogRect{11, 11, 643, 416}));
  // Neighbours in dialog units stay neighbours in pixels: 10087 ends where 10023 begins.
  const auto log = LoadDialogTemplate("IDD_LOG");
  const auto list = log->ToPixels(*log->control(10087)->place);
  const auto clear = log->ToPixels(*log->control(10023)->place);
  EXPECT_EQ(list.y + list.height, clear.y);
}

TEST(DialogTemplate, ReadsTextsFlagsAndControlsWithoutPlace) {
  const auto t = ParseDialogTemplate(
      "# comment\r\n"
      "dialog IDD_X\r\n"
      "caption \"Say \\\"hi\\\" \\\\ bye\"\n"
      "size 10 20\n"
      "   \n"
      "control - static \"label\" 1 2 3 4 centre\n"
      "control 7 list \"\" hidden extended\n");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->caption, "Say \"hi\" \\ bye");
  ASSERT_EQ(t->controls.size(), 2u);
  EXPECT_EQ(t->controls[0].number, -1);
  EXPECT_TRUE(t->controls[0].centred);
  EXPECT_FALSE(t->controls[1].place);
  EXPECT_TRUE(t->controls[1].hidden && t->controls[1].extendedSelection);
}

TEST(DialogTemplate, ReadsCombosUpDownsNamesAndLimits) {
  const auto t = ParseDialogTemplate(
      "dialog IDD_X\n"
      "size 100 60\n"
      "font \"MS Sans Serif\" 8\n"
      "style centred noclose ontop\n"
      "control 1 combo \"\" 0 0 50 12 editable max=31 name \"Action\"\n"
      "control 2 combo \"\" 0 14 50 12 name \"Say \\\"hi\\\"\"\n"
      "control 3 edit \"\" 0 28 40 12 max=7 name \"Range\" hidden\n"
      "control 4 updown \"3\" 40 28 10 12\n"
      "control 5 edit \"\" 0 42 50 12 multiline\n"
      "control 6 button \"OK\" 60 42 30 14 default\n"
      "control 7 button \"Remove\" 60 28 30 14\n");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->centred && t->noClose && t->onTop);
  EXPECT_EQ(t->fontName, "MS Sans Serif");
  EXPECT_EQ(t->fontSize, 8);
  const auto& c = t->controls;
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].kind, ControlKind::ComboBox);
  EXPECT_TRUE(c[0].editable);
  EXPECT_EQ(c[0].maxLength, 31);
  EXPECT_EQ(c[0].accessibleName, "Action");
  EXPECT_FALSE(c[1].editable);
  EXPECT_EQ(c[1].maxLength, 0);
  EXPECT_EQ(c[1].accessibleName, "Say \"hi\"");
  // A name may stand before further flags; it is not the control's text.
  EXPECT_EQ(c[2].accessibleName, "Range");
  EXPECT_EQ(c[2].text, "");
  EXPECT_TRUE(c[2].hidden);
  EXPECT_EQ(c[3].kind, ControlKind::UpDown);
  EXPECT_EQ(c[3].boundField, 3);
  EXPECT_EQ(c[3].accessibleName, "");
  EXPECT_TRUE(c[4].multiline);
  EXPECT_TRUE(c[5].defaultButton);
  EXPECT_FALSE(c[6].defaultButton);
  EXPECT_EQ(ControlKindName(ControlKind::ComboBox), "combo");
  EXPECT_EQ(ControlKindName(ControlKind::UpDown), "updown");
  // Without a style word or a font line nothing is set.
  const auto plain = ParseDialogTemplate("dialog D\nsize 5 5\n");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->onTop);
  EXPECT_EQ(plain->fontSize, 0);
}

// A label names the control it is the label of (its field, which a screen
// reader announces by it), before or after it in the template.
TEST(DialogTemplate, ReadsWhichControlALabelIsFor) {
  const auto t = ParseDialogTemplate(
      "dialog IDD_X\n"
      "size 100 60\n"
      "control - static \"Range\" 0 0 20 8 for=3\n"
      "control 3 edit \"\" 22 0 40 12 name \"Range\"\n"
      "control 4 static \"Target\" 0 14 20 8 for=5\n"
      "control 5 combo \"\" 22 14 40 12\n"
      "control - static \"Help\" 0 28 60 8\n"
      "control 6 static \"\" 22 40 40 12 name \"Status\"\n"
      "control - static \"Before\" 0 40 20 8 for=6\n");
  ASSERT_TRUE(t);
  const auto& c = t->controls;
  EXPECT_EQ(c[0].labelFor, 3);
  EXPECT_EQ(c[1].labelFor, -1);
  EXPECT_EQ(c[2].labelFor, 5);
  EXPECT_EQ(c[4].labelFor, -1);
  EXPECT_EQ(c[6].labelFor, 6);

  struct Case {
    const char* controls;
    int line;
    const char* why;
  };
  const Case cases[] = {
      {"control 1 edit \"\" for=2\ncontrol 2 edit \"\"\n", 3, "for= is only for a static text"},
      {"control - static \"a\" for=\n", 3, "for= takes the number of another control"},
      {"control - static \"a\" for=x1\n", 3, "for= takes the number of another control"},
      {"control - static \"a\" for=0\n", 3, "for= takes the number of another control"},
      {"control 1 edit \"\"\ncontrol - static \"a\" for=2\n", 4, "for= names no control of the dialog"},
      {"control 1 static \"a\" for=1\n", 3, "for= names no control of the dialog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controls);
    TemplateError error;
    EXPECT_FALSE(ParseDialogTemplate(std::string("dialog D\nsize 5 5\n") + c.controls, &error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.why, c.why);
  }
}

// On Linux a screen reader finds a drop-down list's label only through the
// label relation (the list's name is its current text), so every field, text
// or list, of every template has a label that says it is for it.
TEST(DialogTemplate, EveryFieldOfEveryTemplateHasItsLabel) {
  int templates = 0;
  for (std::string_view name : EmbeddedResourceNames()) {
    if (!name.starts_with("IDD_")) continue;
    ++templates;
    const auto t = LoadDialogTemplate(name);
    ASSERT_TRUE(t) << name;
    std::set<int> labelled;
    for (const ControlTemplate& c : t->controls)
      if (c.labelFor > 0) labelled.insert(c.labelFor);
    for (const ControlTemplate& c : t->controls) {
      const bool field = c.kind == ControlKind::Edit || c.kind == ControlKind::ComboBox;
      if (field && c.place && !c.hidden) {
        EXPECT_TRUE(labelled.count(c.number)) << name << " " << c.number;
      }
    }
  }
  EXPECT_GE(templates, 20);
}

TEST(DialogTemplate, RejectsBrokenTemplatesWithLineAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* why;
  };
  const Case cases[] = {
      {"", 0, "the text holds no template"},
      {"caption \"x\"\n", 1, "a template begins with \"dialog NAME\""},
      {"dialog D\n", 0, "the template has no size"},
      {"dialog D\nsize 0 5\n", 2, "size takes a width and a height of 1 to 2000 dialog units"},
      {"dialog D\nsize 5 99999999999\n", 2, "size takes a width and a height of 1 to 2000 dialog units"},
      {"dialog D\ncaption \"open\n", 2, "text without its closing quote"},
      {"dialog D\ncaption \"a\\n\"\n", 2, "unknown escape in a text"},
      {"dialog D\nsize 5 5\ncontrol 1 knob \"\"\n", 3, "unknown control kind knob"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" 1 2 3\n", 3, "a place is x y width height, each 0 to 2000"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" 1 2 3 -4\n", 3, "a place is x y width height, each 0 to 2000"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" wobbly\n", 3, "unknown control flag wobbly"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\"\ncontrol 1 list \"\"\n", 4, "control number 1 is used twice"},
      {"dialog D\nsize 5 5\ncontrol 0 edit \"\"\n", 3, "a control number is 1 to 65535 or -"},
      {"dialog D\nsize 5 5\nstyle shiny\n", 3, "unknown style shiny"},
      {"dialog D\nwhatever\n", 2, "unknown keyword whatever"},
      {"dialog D\nfont \"X\" 0\n", 2, "font takes a name and a size"},
      {"dialog D\nfont X 8\n", 2, "font takes a name and a size"},
      // Names, flags and the kinds they belong to.
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" name\n", 3, "name takes a text"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" name hidden\n", 3, "name takes a text"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" name \"\"\n", 3, "name takes a text"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" name \"a\" name \"b\"\n", 3, "a control has one name"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" 1 2 3 4 \"stray\"\n", 3, "unknown control flag stray"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" editable\n", 3, "editable is only for a combo"},
      {"dialog D\nsize 5 5\ncontrol 1 checkbox \"\" default\n", 3, "default is only for a push button"},
      {"dialog D\nsize 5 5\ncontrol 1 button \"a\" default\ncontrol 2 button \"b\" default\n", 4,
       "a dialog has one default button"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" max=0\n", 3, "max= takes 1 to 255 characters"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" max=256\n", 3, "max= takes 1 to 255 characters"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" max=\n", 3, "max= takes 1 to 255 characters"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" max=3x\n", 3, "max= takes 1 to 255 characters"},
      {"dialog D\nsize 5 5\ncontrol 1 combo \"\" max=31\n", 3, "max= is only for an edit or an editable combo"},
      {"dialog D\nsize 5 5\ncontrol 1 static \"\" max=31\n", 3, "max= is only for an edit or an editable combo"},
      // An up-down names an edit field that comes before it.
      {"dialog D\nsize 5 5\ncontrol 2 updown \"1\"\ncontrol 1 edit \"\"\n", 3,
       "an up-down's text is the number of an edit field above it"},
      {"dialog D\nsize 5 5\ncontrol 1 combo \"\" editable\ncontrol 2 updown \"1\"\n", 4,
       "an up-down's text is the number of an edit field above it"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\" multiline\ncontrol 2 updown \"1\"\n", 4,
       "an up-down's text is the number of an edit field above it"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\"\ncontrol 2 updown \"\"\n", 4,
       "an up-down's text is the number of an edit field above it"},
      {"dialog D\nsize 5 5\ncontrol 1 edit \"\"\ncontrol 2 updown \"1 \"\n", 4,
       "an up-down's text is the number of an edit field above it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TemplateError error;
    EXPECT_FALSE(ParseDialogTemplate(c.text, &error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.why, c.why);
  }
}

TEST(DialogTemplate, BoundsLongTextsAndManyControls) {
  TemplateError error;
  EXPECT_FALSE(ParseDialogTemplate("dialog D\ncaption \"" + std::string(256, 'x') + "\"\n", &error));
  EXPECT_EQ(error.why, "text longer than 255 characters");
  EXPECT_FALSE(ParseDialogTemplate("dialog D\ncaption \"" + std::string(2000, 'x') + "\"\n", &error));
  EXPECT_EQ(error.why, "line too long");
  std::string many = "dialog D\nsize 5 5\n";
  for (int i = 1; i <= 201; ++i) many += "control " + std::to_string(i) + " edit \"\"\n";
  EXPECT_FALSE(ParseDialogTemplate(many, &error));
  EXPECT_EQ(error.why, "more than 200 controls");
}

}  // namespace
}  // namespace quarrion
