// The property dialogs without widgets: which template a right click opens,
// what the form shows, and what OK, Remove, Function, Owner and Controlled by
// store.

#include "editing/property_dialogs.h"

#include <gtest/gtest.h>

#include "editing/history_commands.h"
#include "editor_fixture.h"

namespace quarrion {
namespace {

using namespace property;
using testing::EditorFixture;

TEST(PropertyTemplate, ChosenByTheFirstRuleTheNameFits) {
  const std::pair<const char*, const char*> cases[] = {
      {"ac-horse", "IDD_ATT_AC_HORSE"},        {"ac-rotor", "IDD_ATT_AC_ROTOR"},
      {"ac-whiteball-small", "IDD_ATT_ACTOR"}, {"fl-bridge-open", "IDD_ATT_FL_BRIDGE"},
      {"fl-water", "IDD_ATT_FLOOR"},           {"it-document", "IDD_ATT_IT_DOC"},
      {"it-magnet-on", "IDD_ATT_IT_MAGNET"},   {"it-vortex-open", "IDD_ATT_IT_VORTEX"},
      {"it-wormhole", "IDD_ATT_IT_WORMHOLE"},  {"it-key", "IDD_ATT_ITEM"},
      {"st-oxyd", "IDD_ATT_ST_OXYD"},          {"st-fakeoxyd", "IDD_ATT_STONE"},
      {"st-likeoxydc", "IDD_ATT_STONE"},       {"st-rubberband", "IDD_ATT_ST_RUBBER"},
      {"st-timer", "IDD_ATT_ST_TIMER"},        {"st-timeswitch", "IDD_ATT_STONE"},
      {"st-laser-e", "IDD_ATT_ST_LASER"},      {"st-laserswitch", "IDD_ATT_STONE"},
      {"st-fourswitch", "IDD_ATT_4SWITCH"},    {"st-brick", "IDD_ATT_STONE"},
      {"", "IDD_ATT__DEFAULT"},                {"no item", "IDD_ATT__DEFAULT"},
      {"Ac-horse", "IDD_ATT__DEFAULT"},
  };
  for (const auto& [name, dialog] : cases) {
    EXPECT_EQ(PropertyTemplateFor(name, false), dialog) << name;
    EXPECT_EQ(PropertyTemplateFor(name, true), "IDD_ATT_EXPERT") << name;
  }
}

struct PropertyFixture : EditorFixture {
  PropertyFixture()
      : EditorFixture({"fl-normal", "fl-bridge-open", "st-brick", "st-oxyd", "st-switch", "st-timer", "it-key",
                       "ac-blackball", "ac-rotor"}) {}
  int Cell(int x, int y) const { return CellIndex(x, y); }
  PropertyForm Open(int x, int y, bool ctrl = false) {
    auto form = OpenProperties(editor, CellIndex(x, y), ctrl);
    EXPECT_TRUE(form.has_value());
    return form ? *form : PropertyForm{};
  }
  void Attr(ObjectKind kind, int x, int y, int attribute, std::string_view value) {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetAttribute(kind, CellIndex(x, y), attribute, value);
  }
  std::string Value(ObjectKind kind, int x, int y, int attribute) const {
    return std::string(At(kind, x, y).attribute(attribute).view());
  }
};

TEST(PropertyChooser, TakesTheTopmostObjectAndLeavesTheCurrentKind) {
  PropertyFixture f;
  f.Place("it-key", 3, 3);  // over the reset's floor
  f.editor.catalogue.current.kind = ObjectKind::Stones;
  const PropertyForm item = f.Open(3, 3);
  EXPECT_EQ(item.templateName, "IDD_ATT_ITEM");
  EXPECT_EQ(item.caption, "Items");
  EXPECT_EQ(item.kind, ObjectKind::Items);
  EXPECT_EQ(item.text(kName), "it-key");
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Stones);

  // Ctrl takes the current kind's record, empty or not.
  const PropertyForm empty = f.Open(3, 3, true);
  EXPECT_EQ(empty.templateName, "IDD_ATT__DEFAULT");
  EXPECT_EQ(empty.kind, ObjectKind::Stones);
  f.editor.modes.expertMode = true;
  EXPECT_EQ(f.Open(3, 3, true).templateName, "IDD_ATT_EXPERT");
  f.editor.modes.expertMode = false;

  // A cell with nothing at all.
  f.editor.catalogue.current.kind = ObjectKind::Floors;
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    EraseObject(f.editor.document, f.editor.catalogue.current, f.Cell(4, 4));
  }
  f.editor.catalogue.current.kind = ObjectKind::Items;
  const PropertyForm nothing = f.Open(4, 4);
  EXPECT_EQ(nothing.templateName, "IDD_ATT__DEFAULT");
  EXPECT_EQ(nothing.caption, "Items");
  // Expert mode too: OK there has no fields to store into the empty place.
  f.editor.modes.expertMode = true;
  const PropertyForm expertNothing = f.Open(4, 4);
  EXPECT_EQ(expertNothing.templateName, "IDD_ATT__DEFAULT");
  PropertiesOk(f.editor, expertNothing);
  EXPECT_EQ(f.At(ObjectKind::Items, 4, 4), CellObject{});
}

// A hidden layer's objects are not there for a right click: the dialog is
// that of the topmost object shown, and Ctrl on a hidden current kind opens nothing.
TEST(PropertyChooser, PassesOverHiddenLayers) {
  PropertyFixture f;
  f.Place("st-timer", 3, 3);
  f.Place("it-key", 3, 3);
  f.editor.catalogue.current.kind = ObjectKind::Items;
  ToggleLayerShown(f.editor, ObjectKind::Items);
  const PropertyForm stone = f.Open(3, 3);
  EXPECT_EQ(stone.kind, ObjectKind::Stones);
  EXPECT_EQ(stone.templateName, "IDD_ATT_ST_TIMER");
  EXPECT_FALSE(OpenProperties(f.editor, f.Cell(3, 3), true));
  // Nothing shown in the cell: an empty cell's dialog, never on a hidden layer.
  ToggleLayerShown(f.editor, ObjectKind::Stones);
  ToggleLayerShown(f.editor, ObjectKind::Floors);
  EXPECT_FALSE(OpenProperties(f.editor, f.Cell(3, 3), false));
  f.editor.catalogue.current.kind = ObjectKind::Actors;
  const PropertyForm empty = f.Open(3, 3);
  EXPECT_EQ(empty.templateName, "IDD_ATT__DEFAULT");
  EXPECT_EQ(empty.kind, ObjectKind::Actors);
}

// A problem of the level check opens the dialog of the object it is about,
// whatever lies above it in the cell.
TEST(PropertyChooser, OpensTheDialogOfOneLayersObject) {
  PropertyFixture f;
  f.Place("st-timer", 3, 3);
  f.Place("it-key", 3, 3);
  f.editor.catalogue.current.kind = ObjectKind::Actors;
  const auto stone = OpenPropertiesOf(f.editor, f.Cell(3, 3), ObjectKind::Stones);
  ASSERT_TRUE(stone);
  EXPECT_EQ(stone->templateName, "IDD_ATT_ST_TIMER");
  EXPECT_EQ(stone->caption, "Stones");
  EXPECT_EQ(stone->kind, ObjectKind::Stones);
  EXPECT_EQ(stone->text(kName), "st-timer");
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Actors);
  // An empty layer has no properties, in expert mode too.
  f.editor.modes.expertMode = true;
  EXPECT_EQ(OpenPropertiesOf(f.editor, f.Cell(3, 3), ObjectKind::Stones)->templateName, "IDD_ATT_EXPERT");
  EXPECT_EQ(OpenPropertiesOf(f.editor, f.Cell(3, 3), ObjectKind::Actors)->templateName, "IDD_ATT__DEFAULT");
  EXPECT_FALSE(OpenPropertiesOf(f.editor, -1, ObjectKind::Stones));
  EXPECT_FALSE(OpenPropertiesOf(f.editor, kCellCount, ObjectKind::Stones));
}

TEST(PropertyOk, TheActorTemplateEmptiesWhatItHasNoFieldFor) {
  PropertyFixture f;
  f.Place("ac-blackball", 2, 2);
  const std::pair<int, const char*> emptied[] = {
      {kAttrTarget, "door"}, {kAttrText, "t"},     {kAttrFlavor, "b"},   {kAttrColor, "3"},   {kAttrTargetx, "1"},
      {kAttrTargety, "2"},   {kAttrAction, "on"},  {kAttrLength, "5"},   {kAttrStrength, "6"}, {kAttrInterval, "7"},
      {kAttrForce, "8"},     {kAttrRange, "9"},    {kAttrLoop, "1"},     {kAttrOn, "1"},      {kAttrInvisible, "1"}};
  const std::pair<int, const char*> kept[] = {
      {kAttrType, "x"}, {kAttrSignal, "s"}, {kAttrTrigger, "t"}, {kAttrOrientation, "n"}};
  for (const auto& [a, v] : emptied) f.Attr(ObjectKind::Actors, 2, 2, a, v);
  for (const auto& [a, v] : kept) f.Attr(ObjectKind::Actors, 2, 2, a, v);
  f.Attr(ObjectKind::Actors, 2, 2, kAttrMouseforce, "2.5");
  f.Attr(ObjectKind::Actors, 2, 2, kAttrName, "ball");

  PropertyForm form = f.Open(2, 2);
  ASSERT_EQ(form.templateName, "IDD_ATT_ACTOR");
  EXPECT_EQ(form.text(kMouseForce), "2.5");
  EXPECT_EQ(form.text(kReferrer), "ball");
  PropertiesOk(f.editor, form);
  for (const auto& [a, v] : emptied) EXPECT_EQ(f.Value(ObjectKind::Actors, 2, 2, a), "") << kAttributeNames[a];
  for (const auto& [a, v] : kept) EXPECT_EQ(f.Value(ObjectKind::Actors, 2, 2, a), v) << kAttributeNames[a];
  EXPECT_EQ(f.Value(ObjectKind::Actors, 2, 2, kAttrMouseforce), "2.5");
  EXPECT_EQ(f.Value(ObjectKind::Actors, 2, 2, kAttrName), "ball");
  EXPECT_TRUE(f.desktop.Called("view"));

  // One step, undone exactly.
  EXPECT_EQ(UndoText(f.editor.document), "Undo Properties");
  UndoStep(f.editor);
  EXPECT_EQ(f.Value(ObjectKind::Actors, 2, 2, kAttrTarget), "door");
}

TEST(PropertyOk, OnlyDialogsWithOwnerAndControlledByStoreThem) {
  PropertyFixture f;
  f.Place("st-brick", 4, 4);
  f.Place("ac-blackball", 5, 5);
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    for (int x : {4, 5}) {
      const ObjectKind kind = x == 4 ? ObjectKind::Stones : ObjectKind::Actors;
      f.Attr(kind, x, x, kAttrPlayer, "2");
      f.Attr(kind, x, x, kAttrControllers, "4");
    }
  }
  PropertyForm brick = f.Open(4, 4);
  ASSERT_EQ(brick.templateName, "IDD_ATT_STONE");
  ASSERT_FALSE(brick.has(kOwner));
  PropertiesOk(f.editor, brick);
  EXPECT_EQ(f.Value(ObjectKind::Stones, 4, 4, kAttrPlayer), "2");
  EXPECT_EQ(f.Value(ObjectKind::Stones, 4, 4, kAttrControllers), "4");
  // The actor dialog shows both buttons: "not set" and "all" store nothing.
  PropertyForm actor = f.Open(5, 5);
  ASSERT_TRUE(actor.has(kOwner) && actor.has(kControlledBy));
  PropertiesOk(f.editor, actor);
  EXPECT_EQ(f.Value(ObjectKind::Actors, 5, 5, kAttrPlayer), "");
  EXPECT_EQ(f.Value(ObjectKind::Actors, 5, 5, kAttrControllers), "");
}

TEST(PropertyOk, ColourLoopAndBridge) {
  PropertyFixture f;
  f.Place("st-oxyd", 1, 1);
  PropertyForm oxyd = f.Open(1, 1);
  ASSERT_EQ(oxyd.templateName, "IDD_ATT_ST_OXYD");
  EXPECT_EQ(oxyd.colorSelection, 0);  // placing set "0"
  oxyd.colorSelection = 4;
  PropertiesOk(f.editor, oxyd);
  EXPECT_EQ(f.Value(ObjectKind::Stones, 1, 1, kAttrColor), "4");
  f.Attr(ObjectKind::Stones, 1, 1, kAttrColor, "");
  EXPECT_EQ(f.Open(1, 1).colorSelection, 0);  // empty reads as Blue
  f.Attr(ObjectKind::Stones, 1, 1, kAttrColor, "9");
  PropertyForm none = f.Open(1, 1);
  EXPECT_EQ(none.colorSelection, -1);
  PropertiesOk(f.editor, none);
  EXPECT_EQ(f.Value(ObjectKind::Stones, 1, 1, kAttrColor), "-1");

  // The expert template stores a colour only for st-oxyd.
  f.Place("st-brick", 2, 1);
  f.Attr(ObjectKind::Stones, 2, 1, kAttrColor, "2");
  f.editor.modes.expertMode = true;
  PropertyForm brick = f.Open(2, 1);
  ASSERT_EQ(brick.templateName, "IDD_ATT_EXPERT");
  EXPECT_EQ(brick.colorSelection, 2);
  PropertiesOk(f.editor, brick);
  EXPECT_EQ(f.Value(ObjectKind::Stones, 2, 1, kAttrColor), "");
  f.editor.modes.expertMode = false;

  // Loop cleared stores "0"; a timer has Loop, On and Invisible.
  f.Place("st-timer", 3, 1);
  f.Attr(ObjectKind::Stones, 3, 1, kAttrLoop, "1");
  PropertyForm timer = f.Open(3, 1);
  ASSERT_EQ(timer.templateName, "IDD_ATT_ST_TIMER");
  EXPECT_TRUE(timer.isChecked(kLoop));
  EXPECT_FALSE(timer.isChecked(kOn));
  timer.checked[kLoop] = false;
  timer.checked[kInvisible] = true;
  PropertiesOk(f.editor, timer);
  EXPECT_EQ(f.Value(ObjectKind::Stones, 3, 1, kAttrLoop), "0");
  EXPECT_EQ(f.Value(ObjectKind::Stones, 3, 1, kAttrOn), "0");
  EXPECT_EQ(f.Value(ObjectKind::Stones, 3, 1, kAttrInvisible), "1");

  // Bridge: "x" opens Horizontal; Rising up stores an empty type.
  f.Place("fl-bridge-open", 4, 1);
  f.Attr(ObjectKind::Floors, 4, 1, kAttrType, "x");
  PropertyForm bridge = f.Open(4, 1);
  ASSERT_EQ(bridge.templateName, "IDD_ATT_FL_BRIDGE");
  EXPECT_TRUE(bridge.isChecked(kHorizontal));
  EXPECT_FALSE(bridge.isChecked(kRisingUp));
  bridge.checked = {{kHorizontal, false}, {kRisingUp, true}, {kVertical, false}};
  PropertiesOk(f.editor, bridge);
  EXPECT_EQ(f.Value(ObjectKind::Floors, 4, 1, kAttrType), "");
  bridge.checked = {{kHorizontal, false}, {kRisingUp, false}, {kVertical, true}};
  PropertiesOk(f.editor, bridge);
  EXPECT_EQ(f.Value(ObjectKind::Floors, 4, 1, kAttrType), "y");
}

TEST(PropertyOwner, CyclesAndTheDecidedNotSetRules) {
  PropertyFixture f;
  f.Place("ac-blackball", 5, 5);
  PropertyForm form = f.Open(5, 5);
  EXPECT_EQ(form.ownerCaption, "<not set>");
  EXPECT_EQ(form.controllerCaption, "<not set>");
  std::vector<std::string> owners, controllers;
  for (int i = 0; i < 4; ++i) {
    PressOwner(form);
    owners.push_back(form.ownerCaption);
    PressControlledBy(form);
    controllers.push_back(form.controllerCaption);
  }
  EXPECT_EQ(owners, (std::vector<std::string>{"Black", "White", "<not set>", "Black"}));
  EXPECT_EQ(controllers, (std::vector<std::string>{"Black", "White", "Both", "<not set>"}));

  // "<not set>" empties; the others store their numbers.
  struct Case {
    const char* player;
    const char* controllers;
    int ownerPresses, controllerPresses;
    const char* storedPlayer;
    const char* storedControllers;
    const char* ownerCaption;
  };
  const Case cases[] = {
      {"", "", 0, 0, "", "", "<not set>"},
      {"", "", 1, 1, "0", "1", "Black"},
      {"1", "3", 0, 0, "1", "3", "White"},
      {"2", "4", 0, 0, "", "", "<not set>"},
      {"1", "0", 0, 1, "1", "1", "White"},     // from 0 a press goes to Black
      {"7", "9", 0, 0, "7", "9", "7"},         // shown as they are, kept
      {"7", "9", 1, 1, "0", "1", "Black"},     // a press goes to Black
  };
  for (const Case& c : cases) {
    f.Attr(ObjectKind::Actors, 5, 5, kAttrPlayer, c.player);
    f.Attr(ObjectKind::Actors, 5, 5, kAttrControllers, c.controllers);
    PropertyForm opened = f.Open(5, 5);
    for (int i = 0; i < c.ownerPresses; ++i) PressOwner(opened);
    for (int i = 0; i < c.controllerPresses; ++i) PressControlledBy(opened);
    EXPECT_EQ(opened.ownerCaption, c.ownerCaption) << c.player;
    PropertiesOk(f.editor, opened);
    EXPECT_EQ(f.Value(ObjectKind::Actors, 5, 5, kAttrPlayer), c.storedPlayer) << c.player;
    EXPECT_EQ(f.Value(ObjectKind::Actors, 5, 5, kAttrControllers), c.storedControllers) << c.controllers;
  }
}

TEST(PropertyOk, ReferrersMoveToTheEndAndKeepOneSpelling) {
  PropertyFixture f;
  f.Place("st-brick", 1, 1);
  f.Place("st-brick", 2, 1);
  f.Place("st-brick", 3, 1);
  auto name = [&](int x, const char* referrer) {
    PropertyForm form = f.Open(x, 1);
    form.texts[kReferrer] = referrer;
    PropertiesOk(f.editor, form);
  };
  name(1, "door");
  name(2, "lamp");
  EXPECT_EQ(f.editor.document.referrers().items(), (std::vector<std::string>{"door", "lamp"}));
  PropertiesOk(f.editor, f.Open(1, 1));  // OK unchanged: the name moves to the end
  EXPECT_EQ(f.editor.document.referrers().items(), (std::vector<std::string>{"lamp", "door"}));
  name(3, "LAMP");
  EXPECT_EQ(f.editor.document.referrers().items(), (std::vector<std::string>{"door", "LAMP"}));
  name(1, "");  // clearing keeps the old name in the list
  EXPECT_EQ(f.Value(ObjectKind::Stones, 1, 1, kAttrName), "");
  EXPECT_EQ(f.editor.document.referrers().items(), (std::vector<std::string>{"door", "LAMP"}));
}

// The name is kept to 31 characters, and the list holds what the record holds.
TEST(PropertyOk, TheReferrerListHoldsTheNameAsTheRecordKeepsIt) {
  PropertyFixture f;
  f.Place("st-brick", 1, 1);
  std::string twenty, forty;
  for (int i = 0; i < 20; ++i) twenty += "\xc3\xa9";
  for (int i = 0; i < 40; ++i) forty += "\xc3\xa9";
  for (const std::string& typed : {twenty, forty, std::string(40, 'n')}) {
    PropertyForm form = f.Open(1, 1);
    form.texts[kReferrer] = typed;
    PropertiesOk(f.editor, form);
    const std::string name = f.Value(ObjectKind::Stones, 1, 1, kAttrName);
    EXPECT_EQ(name, typed == twenty ? twenty : Text32(typed).str());
    EXPECT_EQ(f.editor.document.referrers().at(f.editor.document.referrers().count() - 1), name);
  }
  EXPECT_EQ(f.Value(ObjectKind::Stones, 1, 1, kAttrName), std::string(31, 'n'));
}

TEST(PropertyRemove, ErasesInTheObjectsOwnLayer) {
  PropertyFixture f;
  f.Place("st-brick", 6, 6);
  f.editor.catalogue.current.kind = ObjectKind::Actors;
  PropertyForm form = f.Open(6, 6);
  form.texts[kReferrer] = "typed but not stored";
  PropertiesRemove(f.editor, form);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 6, 6).empty());
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Stones);
  EXPECT_EQ(UndoText(f.editor.document), "Undo Remove");
  UndoStep(f.editor);
  EXPECT_EQ(f.At(ObjectKind::Stones, 6, 6).imageIndex, f.Image("st-brick"));
}

TEST(PropertyFunction, CreatesOnceAndRefusesNamesTheGameCannotCall) {
  PropertyFixture f;
  f.Place("st-switch", 1, 1);
  PropertyForm form = f.Open(1, 1);
  ASSERT_EQ(form.templateName, "IDD_ATT_STONE");

  // An empty Target: the message, Action reads "callback", nothing created.
  EXPECT_FALSE(PressFunction(f.editor, form));
  EXPECT_EQ(f.desktop.messages, (std::vector<std::string>{"Enter a Function name under TARGET"}));
  EXPECT_EQ(form.text(kAction), "callback");
  for (const char* bad : {"open door", "1st", "end", "a.b", "os", "vexlor", "set_stone", "oxyd_shuffle"}) {
    form.texts[kTarget] = bad;
    f.desktop.messages.clear();
    EXPECT_FALSE(PressFunction(f.editor, form)) << bad;
    EXPECT_EQ(f.desktop.messages, std::vector<std::string>{
                                      "A function name may hold only letters, digits and _, and may not start with a digit."})
        << bad;
  }
  EXPECT_EQ(f.editor.document.functions().count(), 0);
  EXPECT_FALSE(f.editor.document.history().canUndo());

  form.texts[kTarget] = "doors";
  const auto created = PressFunction(f.editor, form);
  ASSERT_TRUE(created);
  EXPECT_EQ(f.editor.log.lines().items().back(), "newFunction()");
  LevelFunction edited = f.editor.document.functions().at(*created);
  EXPECT_EQ(edited.name, "doors");
  edited.command[0] = "kill_stone";
  FunctionEdited(f.editor, *created, edited);
  EXPECT_EQ(UndoText(f.editor.document), "Undo Function");

  // Again, in a later dialog: the same function, none created.
  PropertyForm later = f.Open(1, 1);
  later.texts[kTarget] = "doors";
  const auto again = PressFunction(f.editor, later);
  ASSERT_EQ(again, created);
  FunctionEdited(f.editor, *again, f.editor.document.functions().at(*again));
  EXPECT_EQ(f.editor.document.functions().count(), 1);
  EXPECT_EQ(f.Value(ObjectKind::Stones, 1, 1, kAttrAction), "");  // stored only by a later OK

  // Undoing the Function step takes away the function and its commands.
  UndoStep(f.editor);
  EXPECT_EQ(f.editor.document.functions().count(), 0);
}

}  // namespace
}  // namespace quarrion
