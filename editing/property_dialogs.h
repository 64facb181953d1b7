#pragma once
// The property dialogs of the objects: which template a right click opens,
// the form its controls show, and what OK, Remove, Function, Owner and
// Controlled by do. The Qt dialog only shows the form and hands it back.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/level_function.h"
#include "model/level_model.h"
#include "model/translatable.h"

namespace quarrion {

struct Editor;
struct DialogTemplate;

// Control numbers of the property templates.
namespace property {
constexpr int kName = 10100;
constexpr int kReferrer = 10178;
constexpr int kText = 10168;
constexpr int kTarget = 10163;
constexpr int kAction = 10010;
constexpr int kTargetX = 10164;
constexpr int kTargetY = 10166;
constexpr int kExpertTargetX = 10165;
constexpr int kExpertTargetY = 10167;
constexpr int kLength = 10077;
constexpr int kStrength = 10162;
constexpr int kInterval = 10070;
constexpr int kMouseForce = 10092;  // "Speed" in the rotor and expert templates
constexpr int kExpertMouseForce = 10093;
constexpr int kForce = 10051;
constexpr int kRange = 10109;
constexpr int kFlavor = 10021;
constexpr int kColor = 10020;
constexpr int kLoop = 10088;
constexpr int kOn = 10104;
constexpr int kInvisible = 10071;
constexpr int kHorizontal = 10015;
constexpr int kRisingUp = 10016;
constexpr int kVertical = 10017;
constexpr int kOwner = 10107;
constexpr int kControlledBy = 10025;
constexpr int kOk = 10103;
constexpr int kRemove = 10031;
constexpr int kFunction = 10184;
}  // namespace property

// The option lists, in their order.
inline constexpr std::array<const char*, 8> kActionWords = {"open", "close", "openclose", "on",
                                                            "off",  "onoff", "callback",  "trigger"};
// The colours are shown in the user's language: what is stored is their position.
inline constexpr std::array<const char*, 8> kColours = {
    QT_TRANSLATE_NOOP("Dialog", "Blue"), QT_TRANSLATE_NOOP("Dialog", "Red"),     QT_TRANSLATE_NOOP("Dialog", "Green"),
    QT_TRANSLATE_NOOP("Dialog", "Yellow"), QT_TRANSLATE_NOOP("Dialog", "Cyan"),  QT_TRANSLATE_NOOP("Dialog", "Magenta"),
    QT_TRANSLATE_NOOP("Dialog", "White"), QT_TRANSLATE_NOOP("Dialog", "Black")};
inline constexpr std::array<const char*, 4> kFlavours = {"a", "b", "c", "d"};

// The template for an object of that name; every object's is IDD_ATT_EXPERT in expert mode.
std::string PropertyTemplateFor(std::string_view objectName, bool expert);
// "No properties available.": a name no rule takes, and a cell with nothing in it.
constexpr std::string_view kDefaultPropertyTemplate = "IDD_ATT__DEFAULT";

// What one open property dialog shows.
struct PropertyForm {
  std::string templateName;
  std::string caption;  // the kind's display name
  int cell = 0;
  ObjectKind kind = ObjectKind::Floors;
  std::set<int> controls;             // the numbered controls the template has
  std::map<int, std::string> texts;   // fields, the editable text of the lists, 10100
  std::map<int, bool> checked;        // check boxes and radio buttons
  int colorSelection = -1;            // the Color list's selected item, -1 for none
  // Owner: 0 Black, 1 White, 2 not set; -1 a stored value outside 0..2, shown as it is.
  int ownerState = 2;
  // Controlled by: 1 Black, 2 White, 3 Both, 0 and 4 not set; -1 a stored value outside 0..4.
  int controllerState = 4;
  std::string ownerCaption = "<not set>";
  std::string controllerCaption = "<not set>";

  bool has(int control) const { return controls.count(control) != 0; }
  std::string text(int control) const {
    const auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
  }
  bool isChecked(int control) const {
    const auto it = checked.find(control);
    return it != checked.end() && it->second;
  }
};

// A right click on grid cell `cell`: chooses the object (the topmost one, or
// with Ctrl the current kind's, empty or not) and its template, and fills the
// form. The current kind is as it was afterwards. Nothing when the template
// cannot be loaded.
std::optional<PropertyForm> OpenProperties(Editor& editor, int cell, bool ctrl);
// The dialog of the cell's object in that layer (for a problem of the level
// check, which is about one object): its template, or the default one when
// the layer is empty there. Nothing outside the grid or when the template
// cannot be loaded.
std::optional<PropertyForm> OpenPropertiesOf(const Editor& editor, int cell, ObjectKind kind);
// The form of the cell's object of that kind in the given template.
PropertyForm FillPropertyForm(const Editor& editor, const DialogTemplate& dialog, int cell, ObjectKind kind);

// OK: the form into the object, as one step "Properties"; the map view is drawn again.
void PropertiesOk(Editor& editor, const PropertyForm& form);
// Remove: the object's own kind becomes the current kind and the object is
// erased, as one step "Remove"; nothing typed is stored.
void PropertiesRemove(Editor& editor, const PropertyForm& form);
// Owner and Controlled by: the next state and caption.
void PressOwner(PropertyForm& form);
void PressControlledBy(PropertyForm& form);

// Function: Action becomes "callback" and the level function named by Target
// is found, or created when there is none. Returns its position, with the
// step "Function" open until FunctionEdited; nothing, and a message shown,
// when Target is empty or no name the game can call.
std::optional<int> PressFunction(Editor& editor, PropertyForm& form);
// The function editor closed with the record as edited: stored, and the step ends.
void FunctionEdited(Editor& editor, int position, const LevelFunction& record);
// A function edited on its own (from the level check): the record stored as
// one step "Function"; no step when it is the level's already.
void StoreEditedFunction(Editor& editor, int position, const LevelFunction& record);

}  // namespace quarrion
