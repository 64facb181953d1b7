#pragma once
// A property dialog: built from its template, it shows the core's form and
// hands back what the user typed; OK, Remove, Function, Owner and Controlled
// by are the core's. It closes only through OK or Remove: Escape and a close
// request from the window manager change nothing.

#include "ui/buttons_only_dialog.h"

#include "editing/property_dialogs.h"
#include "ui/qt_dialog_builder.h"

namespace quarrion {

struct Editor;

class PropertyDialog : public ButtonsOnlyDialog {
  Q_OBJECT
 public:
  // done runs after OK or Remove changed the level.
  PropertyDialog(Editor& editor, PropertyForm form, QWidget* parent, std::function<void()> done);

  const BuiltDialog& controls() const { return built_; }
  const PropertyForm& form() const { return form_; }

 private:
  void Show();
  void Collect();
  void Ok();
  void Remove();
  void Function();

  Editor& editor_;
  PropertyForm form_;
  BuiltDialog built_;
  std::function<void()> done_;
};

}  // namespace quarrion
