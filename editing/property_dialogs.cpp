#include "editing/property_dialogs.h"

#include <algorithm>

#include "editing/editor.h"
#include "editing/function_editor.h"
#include "editing/placement.h"
#include "model/text_util.h"
#include "resources/dialog_template.h"
#include "model/translatable.h"

namespace quarrion {

using namespace property;

std::string PropertyTemplateFor(std::string_view name, bool expert) {
  if (expert) return "IDD_ATT_EXPERT";
  struct Rule {
    enum Test { Exactly, Beginning, Containing } test;
    std::string_view text;
    std::string_view dialog;
  };
  static constexpr Rule kRules[] = {
      {Rule::Exactly, "ac-horse", "IDD_ATT_AC_HORSE"},       {Rule::Exactly, "ac-rotor", "IDD_ATT_AC_ROTOR"},
      {Rule::Beginning, "ac-", "IDD_ATT_ACTOR"},              {Rule::Beginning, "fl-bridge", "IDD_ATT_FL_BRIDGE"},
      {Rule::Beginning, "fl-", "IDD_ATT_FLOOR"},              {Rule::Exactly, "it-document", "IDD_ATT_IT_DOC"},
      {Rule::Beginning, "it-magnet", "IDD_ATT_IT_MAGNET"},    {Rule::Beginning, "it-vortex", "IDD_ATT_IT_VORTEX"},
      {Rule::Beginning, "it-wormhole", "IDD_ATT_IT_WORMHOLE"}, {Rule::Beginning, "it-", "IDD_ATT_ITEM"},
      {Rule::Exactly, "st-oxyd", "IDD_ATT_ST_OXYD"},          {Rule::Exactly, "st-rubberband", "IDD_ATT_ST_RUBBER"},
      {Rule::Exactly, "st-timer", "IDD_ATT_ST_TIMER"},        {Rule::Containing, "st-laser-", "IDD_ATT_ST_LASER"},
      {Rule::Beginning, "st-fourswitch", "IDD_ATT_4SWITCH"},  {Rule::Beginning, "st-", "IDD_ATT_STONE"},
  };
  for (const Rule& rule : kRules) {
    const bool match = rule.test == Rule::Exactly     ? name == rule.text
                       : rule.test == Rule::Beginning ? StartsWith(name, rule.text)
                                                      : Contains(name, rule.text);
    if (match) return std::string(rule.dialog);
  }
  return std::string(kDefaultPropertyTemplate);
}

namespace {

// Loop, On and Invisible are set when the value's leading number is 1.
bool SwitchOn(std::string_view value) { return ReadInteger(value) == 1; }

std::string OwnerCaption(int state) {
  switch (state) {
    case 0: return QT_TRANSLATE_NOOP("Dialog", "Black");
    case 1: return QT_TRANSLATE_NOOP("Dialog", "White");
    default: return QT_TRANSLATE_NOOP("Dialog", "<not set>");
  }
}

std::string ControllerCaption(int state) {
  switch (state) {
    case 1: return QT_TRANSLATE_NOOP("Dialog", "Black");
    case 2: return QT_TRANSLATE_NOOP("Dialog", "White");
    case 3: return QT_TRANSLATE_NOOP("Dialog", "Both");
    default: return QT_TRANSLATE_NOOP("Dialog", "<not set>");
  }
}

// A plain decimal number, as the owner and controller values are stored.
std::optional<int> PlainNumber(std::string_view text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return ReadInteger(text);
}

int TargetXControl(const PropertyForm& form) { return form.has(kExpertTargetX) ? kExpertTargetX : kTargetX; }
int TargetYControl(const PropertyForm& form) { return form.has(kExpertTargetY) ? kExpertTargetY : kTargetY; }

}  // namespace

PropertyForm FillPropertyForm(const Editor& editor, const DialogTemplate& dialog, int cell, ObjectKind kind) {
  PropertyForm form;
  form.templateName = dialog.name;
  form.cell = cell;
  form.kind = kind;
  form.caption = std::string(DisplayName(kind));
  for (const ControlTemplate& c : dialog.controls)
    if (c.number > 0) form.controls.insert(c.number);
  const CellObject& object = editor.document.cell(kind, cell);
  auto value = [&object](int attribute) { return std::string(object.attribute(attribute).view()); };

  // The switches and radio buttons, then the fields in their order.
  auto setSwitch = [&form](int control, bool on) {
    if (form.has(control)) form.checked[control] = on;
  };
  setSwitch(kLoop, SwitchOn(value(kAttrLoop)));
  setSwitch(kOn, SwitchOn(value(kAttrOn)));
  setSwitch(kInvisible, SwitchOn(value(kAttrInvisible)));
  const std::string type = value(kAttrType);
  setSwitch(kHorizontal, StartsWith(type, "x"));
  setSwitch(kVertical, StartsWith(type, "y"));
  setSwitch(kRisingUp, !StartsWith(type, "x") && !StartsWith(type, "y"));

  auto setText = [&form](int control, std::string text) {
    if (form.has(control)) form.texts[control] = std::move(text);
  };
  setText(kName, std::string(object.objectName.view()));
  setText(kReferrer, value(kAttrName));
  setText(kText, value(kAttrText));
  setText(kFlavor, value(kAttrFlavor));
  if (form.has(kColor)) {
    const std::string colour = value(kAttrColor);
    const int position = colour.empty() ? 0 : ReadInteger(colour);
    form.colorSelection = position >= 0 && position < static_cast<int>(kColours.size()) ? position : -1;
  }
  setText(kTarget, value(kAttrTarget));
  setText(TargetXControl(form), value(kAttrTargetx));
  setText(TargetYControl(form), value(kAttrTargety));
  setText(kAction, value(kAttrAction));
  setText(kLength, value(kAttrLength));
  setText(kStrength, value(kAttrStrength));
  setText(kInterval, value(kAttrInterval));
  setText(kForce, value(kAttrForce));
  setText(kRange, value(kAttrRange));
  setText(kMouseForce, value(kAttrMouseforce));

  // Owner and Controlled by: a value outside their tables is shown as it is
  // and kept until the button is pressed.
  if (const std::string player = value(kAttrPlayer); !player.empty()) {
    const auto number = PlainNumber(player);
    form.ownerState = number && *number <= 2 ? *number : -1;
    form.ownerCaption = form.ownerState < 0 ? player : OwnerCaption(form.ownerState);
  }
  if (const std::string controllers = value(kAttrControllers); !controllers.empty()) {
    const auto number = PlainNumber(controllers);
    form.controllerState = number && *number <= 4 ? *number : -1;
    form.controllerCaption = form.controllerState < 0 ? controllers : ControllerCaption(form.controllerState);
  }
  return form;
}

std::optional<PropertyForm> OpenProperties(Editor& editor, int cell, bool ctrl) {
  if (cell < 0 || cell >= kCellCount) return std::nullopt;
  const ObjectKind remembered = editor.catalogue.current.kind;
  ObjectKind kind = editor.catalogue.current.kind;
  bool found = false;
  if (!ctrl) {
    for (ObjectKind k : {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones, ObjectKind::Floors}) {
      if (editor.view.layers(k) && !editor.document.cell(k, cell).empty()) {
        kind = k;
        found = true;
        break;
      }
    }
  }
  // A cell with no object at all opens the default template on the current kind's record.
  // A hidden layer's objects are not there for the mouse: its records open nothing.
  if (!found && !editor.view.layers(kind)) return std::nullopt;
  const std::string_view name = ctrl || found ? editor.document.cell(kind, cell).objectName.view() : "";
  // A cell with nothing in any layer has no properties, in expert mode too;
  // only Ctrl opens the current kind's empty place.
  const std::string templateName =
      ctrl || found ? PropertyTemplateFor(name, editor.modes.expertMode) : std::string(kDefaultPropertyTemplate);
  const auto dialog = LoadDialogTemplate(templateName);
  if (!dialog) return std::nullopt;
  PropertyForm form = FillPropertyForm(editor, *dialog, cell, kind);
  editor.catalogue.current.kind = remembered;
  return form;
}

std::optional<PropertyForm> OpenPropertiesOf(const Editor& editor, int cell, ObjectKind kind) {
  if (cell < 0 || cell >= kCellCount) return std::nullopt;
  const CellObject& object = editor.document.cell(kind, cell);
  const std::string templateName =
      object.empty() ? std::string(kDefaultPropertyTemplate) : PropertyTemplateFor(object.objectName.view(), editor.modes.expertMode);
  const auto dialog = LoadDialogTemplate(templateName);
  if (!dialog) return std::nullopt;
  return FillPropertyForm(editor, *dialog, cell, kind);
}

void PropertiesOk(Editor& editor, const PropertyForm& form) {
  LevelDocument& level = editor.document;
  const LevelDocument::Step step(level, QT_TRANSLATE_NOOP("Step", "Properties"));
  const int cell = form.cell;
  const ObjectKind kind = form.kind;
  auto store = [&](int attribute, std::string_view text) { level.SetAttribute(kind, cell, attribute, text); };

  // Only a dialog that shows the Owner or Controlled by button stores its
  // value; the others keep what the object had.
  if (form.has(kOwner)) {
    if (form.ownerState == 0 || form.ownerState == 1) store(kAttrPlayer, form.ownerState == 0 ? "0" : "1");
    if (form.ownerState == 2) store(kAttrPlayer, {});
  }
  if (form.has(kControlledBy)) {
    if (form.controllerState >= 1 && form.controllerState <= 3)
      store(kAttrControllers, std::to_string(form.controllerState));
    if (form.controllerState == 0 || form.controllerState == 4) store(kAttrControllers, {});
  }

  const bool bridge = form.has(kHorizontal);
  if (bridge) {
    store(kAttrType, form.isChecked(kVertical) ? "y" : form.isChecked(kHorizontal) ? "x" : "");
  }
  auto storeSwitch = [&](int control, int attribute) {
    store(attribute, form.has(control) ? (form.isChecked(control) ? "1" : "0") : "");
  };
  storeSwitch(kLoop, kAttrLoop);
  storeSwitch(kOn, kAttrOn);
  storeSwitch(kInvisible, kAttrInvisible);

  // A name given again moves to the end of the list, whatever its letter
  // case was. The list holds the name as the record keeps it: 31 characters.
  const std::string referrer = Text32(form.text(kReferrer)).str();
  if (!referrer.empty()) {
    TextList referrers = level.referrers();
    const int older = referrers.find(referrer);
    if (older >= 0) referrers.erase(older);
    referrers.append(referrer);
    level.SetReferrers(referrers);
  }
  store(kAttrName, referrer);

  store(kAttrText, form.text(kText));
  store(kAttrFlavor, form.text(kFlavor));
  const bool oxyd = level.cell(kind, cell).objectName.view() == "st-oxyd";
  store(kAttrColor, oxyd && form.has(kColor) ? std::to_string(form.colorSelection) : std::string());
  store(kAttrTarget, form.text(kTarget));
  store(kAttrTargetx, form.text(TargetXControl(form)));
  store(kAttrTargety, form.text(TargetYControl(form)));
  store(kAttrAction, form.text(kAction));
  store(kAttrLength, form.text(kLength));
  store(kAttrStrength, form.text(kStrength));
  store(kAttrInterval, form.text(kInterval));
  store(kAttrMouseforce, form.text(kMouseForce));
  store(kAttrForce, form.text(kForce));
  store(kAttrRange, form.text(kRange));
  editor.desktop.InvalidateMapView();
}

void PropertiesRemove(Editor& editor, const PropertyForm& form) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Remove"));
  const std::string_view name = editor.document.cell(form.kind, form.cell).objectName.view();
  if (const auto kind = KindFromPrefix(name)) editor.catalogue.current.kind = *kind;
  EraseObject(editor.document, editor.catalogue.current, form.cell);
  editor.desktop.InvalidateMapView();
}

void PressOwner(PropertyForm& form) {
  form.ownerState = form.ownerState < 0 ? 0 : (form.ownerState + 1) % 3;
  form.ownerCaption = OwnerCaption(form.ownerState);
}

void PressControlledBy(PropertyForm& form) {
  form.controllerState = form.controllerState < 1 ? 1 : form.controllerState % 4 + 1;
  form.controllerCaption = ControllerCaption(form.controllerState);
}

std::optional<int> PressFunction(Editor& editor, PropertyForm& form) {
  form.texts[kAction] = "callback";
  const std::string target = form.text(kTarget);
  LevelDocument& level = editor.document;
  for (int i = 0; i < level.functions().count(); ++i) {
    if (level.functions().at(i).name.view() == target) {
      level.BeginStep(QT_TRANSLATE_NOOP("Step", "Function"));
      return i;
    }
  }
  if (target.empty()) {
    editor.desktop.ShowMessage(QT_TRANSLATE_NOOP("Message", "Enter a Function name under TARGET"));
    return std::nullopt;
  }
  // The level calls the function by the object's Target: it must be a name the game can call.
  if (!IsLuaFunctionName(target)) {
    editor.desktop.ShowMessage(kNotAFunctionName);
    return std::nullopt;
  }
  level.BeginStep(QT_TRANSLATE_NOOP("Step", "Function"));
  const int position = level.CreateFunction(editor.log);
  LevelFunction named = level.functions().at(position);
  named.name = target;
  level.SetFunction(position, named);
  return position;
}

void FunctionEdited(Editor& editor, int position, const LevelFunction& record) {
  LevelDocument& level = editor.document;
  if (position >= 0 && position < level.functions().count()) level.SetFunction(position, record);
  level.EndStep();
}

void StoreEditedFunction(Editor& editor, int position, const LevelFunction& record) {
  LevelDocument& level = editor.document;
  if (position < 0 || position >= level.functions().count() || level.functions().at(position) == record) return;
  const LevelDocument::Step step(level, QT_TRANSLATE_NOOP("Step", "Function"));
  level.SetFunction(position, record);
}

}  // namespace quarrion
