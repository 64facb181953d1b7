// The templates of the property dialogs and the function editor: each holds
// exactly the controls its dialog binds, of the kinds the dialog expects, with
// the fixed texts and accessible names, and a layout a reader can trust: every
// control inside the dialog, nothing overlapping but a group box and what it
// frames, labels on their fields' rows, and fields wide enough for their texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/dialog_template.h"

namespace quarrion {
namespace {

using K = ControlKind;

// One numbered control a dialog binds: its kind, the text it starts with, its
// accessible name ("" where its caption names it), and for a combo whether its
// text can be typed.
struct Bound {
  int number;
  K kind;
  std::string text;
  std::string name;
  bool editable = false;
};

using Controls = std::vector<Bound>;

Controls operator+(Controls a, const Controls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bound Field(int number, const std::string& label) { return {number, K::Edit, "", label}; }
Bound List(int number, const std::string& label, bool editable = true) {
  return {number, K::ComboBox, "", label, editable};
}
Bound Box(int number, const std::string& caption) { return {number, K::CheckBox, caption, ""}; }

const Controls kBasics = {{10100, K::Static, "", "Name"},
                          Field(10178, "Referrer"),
                          {10103, K::Button, "OK", ""},
                          {10031, K::Button, "Remove", ""}};
const Controls kConnections = {List(10010, "Action"), Field(10163, "Target")};
const Controls kFunction = {{10184, K::Button, "Function", ""}};
const Controls kOwners = {{10107, K::Button, "<not set>", "Owner"}, {10025, K::Button, "<not set>", "Controlled by"}};

struct Expected {
  const char* name;
  Controls controls;
  std::vector<std::string> texts;  // fixed texts of unnumbered controls: labels, group titles
};

const std::vector<Expected>& PropertyTemplates() {
  static const std::vector<Expected> templates = {
      {"IDD_ATT_EXPERT",
       kBasics + kConnections + kOwners +
           Controls{Field(10077, "Length"), Field(10162, "Strength"), List(10020, "Color", false),
                    List(10021, "Flavor"), Field(10070, "Interval"), Box(10088, "Loop"), Box(10104, "Default on"),
                    Box(10071, "Invisible"), Field(10168, "Text"), Field(10165, "Target X"),
                    Field(10167, "Target Y"), Field(10092, "Speed"), Field(10051, "Force"), Field(10109, "Range"),
                    Field(10093, "Mouse Force")},
       {"Basics", "Name", "Rubberband options", "Oxyd Stone ", "Timer options", "Reappear Coordinates", "Speed",
        "Mouse Force", "Owner", "Controlled by"}},
      {"IDD_ATT_AC_HORSE", kBasics, {"Basics", "Name", "Referrer"}},
      {"IDD_ATT_AC_ROTOR",
       kBasics + Controls{Field(10092, "Speed"), Field(10051, "Force"), Field(10109, "Range")},
       {"Basics", "Speed", "Force", "Range"}},
      {"IDD_ATT_ACTOR", kBasics + kOwners + Controls{Field(10092, "Mouse Force")},
       {"Basics", "Owner", "Controlled by", "Mouse Force"}},
      {"IDD_ATT_FL_BRIDGE",
       kBasics + Controls{{10015, K::Radio, "Horizontal", ""},
                          {10016, K::Radio, "Rising up", ""},
                          {10017, K::Radio, "Vertical", ""}},
       {"Basics"}},
      {"IDD_ATT_FLOOR", kBasics, {"Basics"}},
      {"IDD_ATT_IT_DOC", kBasics + Controls{Field(10168, "Text")}, {"Basics", "Text"}},
      {"IDD_ATT_IT_MAGNET", kBasics + Controls{Field(10162, "Strength"), Box(10104, "Default on")},
       {"Basics", "Strength"}},
      {"IDD_ATT_IT_VORTEX", kBasics + Controls{Field(10164, "Target X"), Field(10166, "Target Y")},
       {"Basics", "Reappear Coordinates", "Target X", "Target Y"}},
      {"IDD_ATT_IT_WORMHOLE",
       kBasics + Controls{Field(10164, "Target X"), Field(10166, "Target Y"), Field(10109, "Range"),
                          Field(10162, "Strength"), {10130, K::UpDown, "10109", ""},
                          {10131, K::UpDown, "10162", ""}},
       {"Basics", "Reappear Coordinates", "Range", "Strength"}},
      {"IDD_ATT_ITEM", kBasics + kConnections + kFunction + Controls{Box(10104, "Default on")},
       {"Basics", "Connections", "Action", "Target"}},
      {"IDD_ATT_ST_OXYD", kBasics + Controls{List(10020, "Color", false), List(10021, "Flavor")},
       {"Basics", "Oxyd Stone ", "Color", "Flavor"}},
      {"IDD_ATT_ST_RUBBER", kBasics + Controls{Field(10077, "Length"), Field(10162, "Strength")},
       {"Basics", "Rubberband options", "Length", "Strength"}},
      {"IDD_ATT_ST_TIMER",
       kBasics + kConnections + kFunction +
           Controls{Field(10070, "Interval"), Box(10088, "Loop"), Box(10104, "On"), Box(10071, "Invisible")},
       {"Basics", "Timer options", "Interval"}},
      {"IDD_ATT_ST_LASER", kBasics + Controls{Box(10104, "On")}, {"Basics"}},
      {"IDD_ATT_4SWITCH", kBasics + kConnections + kFunction, {"Basics", "Action", "Target"}},
      {"IDD_ATT_STONE", kBasics + kConnections + kFunction, {"Basics", "Action", "Target"}},
      {"IDD_ATT__DEFAULT", {{10103, K::Button, "OK", ""}}, {"No properties available."}},
  };
  return templates;
}

const char* const kRowTitles[] = {"1st Hit", "2nd Hit", "3rd Hit", "4th Hit"};

Expected FunctionEditor() {
  Expected e{"IDD_ATT_4FUNCS",
             {Field(10191, "Function Referrer"), {10192, K::Static, "", "Status"}, {10103, K::Button, "OK", ""}},
             {"Function Referrer", "This function is global. Refer to it with CALLBACK action.", "Connections",
              "Vexlor Function", "Action Slots",
              "A function consists of up to 4 sets, each set has up to 8 commands. For a 4-way switch the sets "
              "refer to the hit-order and thus, the pointer's direction (E-S-W-N). For ",
              "each set, up to 8 commands run  in a sequence.  So you can have a switch build a nice row of "
              "stones or open/close some doors or bridges and finally fire up the laser!!"}};
  for (int k = 0; k < 4; ++k) {
    const std::string title = kRowTitles[k];
    e.texts.push_back(title + ":");
    e.controls = e.controls + Controls{List(10501 + k, title + " command"),
                                       {10700 + k, K::Button, "set FN", title + " set FN"},
                                       List(10516 + k, title + " target"),
                                       List(10521 + k, title + " parameter 1"),
                                       List(10526 + k, title + " parameter 2"),
                                       {10558 + k, K::Static, "Target", ""},
                                       {10554 + k, K::Static, "Param 1", ""},
                                       {10550 + k, K::Static, "Param 2", ""},
                                       {10506 + k, K::TrackBar, "", title + " action slot"},
                                       Field(10511 + k, title + " slot number")};
  }
  return e;
}

std::vector<Expected> AllTemplates() {
  std::vector<Expected> all = PropertyTemplates();
  all.push_back(FunctionEditor());
  return all;
}

bool IsField(const ControlTemplate& c) { return c.kind == K::Edit || c.kind == K::ComboBox; }

// Interiors meet; controls that only touch do not overlap.
bool Overlap(const DialogRect& a, const DialogRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const DialogRect& inner, const DialogRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}
int CentreY(const DialogRect& r) { return 2 * r.y + r.height; }  // doubled, to stay in whole units

std::string Describe(const ControlTemplate& c) {
  return (c.number > 0 ? std::to_string(c.number) : std::string("-")) + " " +
         std::string(ControlKindName(c.kind)) + " \"" + c.text + "\"";
}

TEST(PropertyTemplates, HoldExactlyTheControlsTheirDialogsBind) {
  for (const Expected& e : AllTemplates()) {
    SCOPED_TRACE(e.name);
    TemplateError error;
    const auto t = LoadDialogTemplate(e.name, &error);
    ASSERT_TRUE(t) << "line " << error.line << ": " << error.why;
    std::set<int> expected, found;
    for (const Bound& b : e.controls) {
      SCOPED_TRACE(b.number);
      expected.insert(b.number);
      const ControlTemplate* c = t->control(b.number);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->kind, b.kind);
      EXPECT_EQ(c->text, b.text);
      EXPECT_EQ(c->accessibleName, b.name);
      if (c->kind == K::ComboBox) {
        EXPECT_EQ(c->editable, b.editable);
      }
      EXPECT_TRUE(c->place && !c->hidden);
    }
    for (const ControlTemplate& c : t->controls)
      if (c.number > 0) found.insert(c.number);
    EXPECT_EQ(found, expected);
    std::multiset<std::string> texts;
    for (const ControlTemplate& c : t->controls) texts.insert(c.text);
    for (const std::string& text : e.texts) EXPECT_TRUE(texts.count(text)) << '"' << text << '"';
  }
}

TEST(PropertyTemplates, ShareTheDialogFontAndWindowStyle) {
  for (const Expected& e : AllTemplates()) {
    SCOPED_TRACE(e.name);
    const auto t = LoadDialogTemplate(e.name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fontName, "MS Sans Serif");
    EXPECT_EQ(t->fontSize, 8);
    EXPECT_EQ(t->baseX, 6);
    EXPECT_EQ(t->baseY, 13);
    EXPECT_TRUE(t->centred);
    EXPECT_TRUE(t->noClose);
    EXPECT_FALSE(t->noTitle);
    // The program writes the caption: the object's kind, or the function's name.
    EXPECT_EQ(t->caption, "");
    // Property dialogs stay on top; the function editor is modal to one of them.
    EXPECT_EQ(t->onTop, e.name != std::string("IDD_ATT_4FUNCS"));
    const ControlTemplate* ok = t->control(10103);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->defaultButton);
  }
}

TEST(PropertyTemplates, FieldsAreNamedAndTakeThirtyOneCharacters) {
  for (const Expected& e : AllTemplates()) {
    SCOPED_TRACE(e.name);
    const auto t = LoadDialogTemplate(e.name);
    ASSERT_TRUE(t);
    std::set<std::string> names;
    for (const ControlTemplate& c : t->controls) {
      SCOPED_TRACE(Describe(c));
      if (IsField(c) || c.kind == K::TrackBar) {
        EXPECT_FALSE(c.accessibleName.empty());
      }
      // Screen readers tell controls apart by their names.
      if (!c.accessibleName.empty()) {
        EXPECT_TRUE(names.insert(c.accessibleName).second);
      }
      if (c.kind == K::Edit || (c.kind == K::ComboBox && c.editable)) {
        EXPECT_EQ(c.maxLength, 31);
      }
    }
    // Radio buttons of the template form one group.
    std::set<std::string> groups;
    for (const ControlTemplate& c : t->controls)
      if (c.kind == K::Radio) groups.insert(c.group);
    EXPECT_LE(groups.size(), 1u);
    EXPECT_EQ(groups.count(""), 0u);
  }
}

TEST(PropertyTemplates, ControlsLieInsideTheirDialogWithoutOverlapping) {
  for (const Expected& e : AllTemplates()) {
    SCOPED_TRACE(e.name);
    const auto t = LoadDialogTemplate(e.name);
    ASSERT_TRUE(t);
    const DialogRect dialog{0, 0, t->width, t->height};
    const auto& cs = t->controls;
    for (std::size_t i = 0; i < cs.size(); ++i) {
      ASSERT_TRUE(cs[i].place) << Describe(cs[i]);
      EXPECT_TRUE(Inside(*cs[i].place, dialog)) << Describe(cs[i]);
      EXPECT_GT(cs[i].place->width, 0);
      EXPECT_GT(cs[i].place->height, 0);
      for (std::size_t j = i + 1; j < cs.size(); ++j) {
        const DialogRect& a = *cs[i].place;
        const DialogRect& b = *cs[j].place;
        if (!Overlap(a, b)) continue;
        // A group box may hold a control whole; nothing else may meet another.
        const bool framed = (cs[i].kind == K::GroupBox && Inside(b, a)) || (cs[j].kind == K::GroupBox && Inside(a, b));
        EXPECT_TRUE(framed) << Describe(cs[i]) << " meets " << Describe(cs[j]);
      }
    }
  }
}

// The group box that frames a control, or null.
const ControlTemplate* FrameOf(const DialogTemplate& t, const ControlTemplate& c) {
  for (const ControlTemplate& box : t.controls)
    if (box.kind == K::GroupBox && &box != &c && Inside(*c.place, *box.place)) return &box;
  return nullptr;
}

// Tab follows the template's lines; within one frame they must read as the
// dialog looks: row after row, left to right within a row.
TEST(PropertyTemplates, TabGoesRowByRowThroughEachFrame) {
  for (const Expected& e : AllTemplates()) {
    SCOPED_TRACE(e.name);
    const auto t = LoadDialogTemplate(e.name);
    ASSERT_TRUE(t);
    std::map<const ControlTemplate*, const ControlTemplate*> last;  // frame -> its last focusable control
    for (const ControlTemplate& c : t->controls) {
      if (c.kind == K::Static || c.kind == K::GroupBox || c.kind == K::UpDown) continue;
      const ControlTemplate* frame = FrameOf(*t, c);
      if (const ControlTemplate* before = last[frame]) {
        const int dy = CentreY(*c.place) - CentreY(*before->place);
        const bool nextRow = dy > 4;
        const bool sameRowFurtherRight = dy >= -4 && dy <= 4 && c.place->x > before->place->x;
        EXPECT_TRUE(nextRow || sameRowFurtherRight) << Describe(*before) << " then " << Describe(c);
      }
      last[frame] = &c;
    }
  }
}

// Every named field, list and cycling button of a property dialog has its
// label left of it on its row, and the labels of one frame share their left edge.
TEST(PropertyTemplates, LabelsStandLeftOfTheirFieldsAndAlign) {
  for (const Expected& e : PropertyTemplates()) {
    SCOPED_TRACE(e.name);
    const auto t = LoadDialogTemplate(e.name);
    ASSERT_TRUE(t);
    std::map<const ControlTemplate*, std::set<int>> lefts;
    for (const ControlTemplate& c : t->controls) {
      if (c.accessibleName.empty() || c.kind == K::Static) continue;
      SCOPED_TRACE(Describe(c));
      const ControlTemplate* label = nullptr;
      for (const ControlTemplate& l : t->controls)
        if (l.kind == K::Static && l.number < 0 && l.text == c.accessibleName) label = &l;
      ASSERT_NE(label, nullptr);
      EXPECT_LE(label->place->x + label->place->width, c.place->x);
      // A field of several lines has its label by its first line.
      if (c.multiline) {
        EXPECT_EQ(label->place->y, c.place->y + 2);
      } else {
        EXPECT_EQ(CentreY(*label->place), CentreY(*c.place));
      }
      EXPECT_EQ(FrameOf(*t, *label), FrameOf(*t, c));
      lefts[FrameOf(*t, c)].insert(label->place->x);
    }
    for (const auto& [frame, xs] : lefts) EXPECT_EQ(xs.size(), 1u) << (frame ? frame->text : "no frame");
  }
}

// A dialog unit is a quarter of the font's average character width, so a
// field shows n average characters in 4 n units. The names and texts of the
// level file hold 31 characters: 124 units, and in the font the editor draws
// with (about 5.3 pixels a character, 1.5 pixels a unit) 31 characters take
// some 110, which leaves room for a frame or a list's arrow. Lists of fixed
// words need only their longest word and the arrow (12 units).
int MinimumWidth(const std::string& dialog, const ControlTemplate& c) {
  constexpr int kArrow = 12;
  if (dialog != "IDD_ATT_4FUNCS") return IsField(c) || c.number == 10100 ? 31 * 4 : 0;
  const int n = c.number;
  if (n == 10191 || (n >= 10516 && n <= 10519)) return 31 * 4;  // the function's and the targets' names
  if (n >= 10501 && n <= 10504) return 18 * 4 + kArrow;  // "vexlor.SendMessage"
  if (n >= 10521 && n <= 10530) return 9 * 4 + kArrow;   // "openclose"
  if (n >= 10558 && n <= 10561) return 8 * 4;            // "not used", "Referrer"
  if (n >= 10550 && n <= 10557) return 7 * 4;            // "TargetX", "Param 1", "CMD 1"
  if (n >= 10511 && n <= 10514) return 1 * 4 + 8;        // one digit and the frame
  return 0;
}

TEST(PropertyTemplates, FieldsAreWideEnoughForTheirTexts) {
  for (const Expected& e : AllTemplates()) {
    SCOPED_TRACE(e.name);
    const auto t = LoadDialogTemplate(e.name);
    ASSERT_TRUE(t);
    for (const ControlTemplate& c : t->controls) {
      int width = c.place->width;
      // Spin arrows right beside a field widen it.
      for (const ControlTemplate& arrows : t->controls)
        if (arrows.kind == K::UpDown && arrows.boundField == c.number) {
          EXPECT_EQ(arrows.place->x, c.place->x + c.place->width) << Describe(arrows);
          EXPECT_EQ(arrows.place->y, c.place->y);
          EXPECT_EQ(arrows.place->height, c.place->height);
          width += arrows.place->width;
        }
      EXPECT_GE(width, MinimumWidth(e.name, c)) << Describe(c);
    }
  }
}

}  // namespace
}  // namespace quarrion
