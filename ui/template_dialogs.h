#pragma once
// The two template dialogs: the chooser ("New from Template") and the saver
// ("Save as Template"). Each lists the templates directory's level files; the
// main window waits while one is open. They close only through their buttons
// (and a double click on a template); Escape and a close request are ignored.

#include "ui/buttons_only_dialog.h"

#include "ui/qt_dialog_builder.h"

namespace quarrion {

struct Editor;

class TemplateDialog : public ButtonsOnlyDialog {
  Q_OBJECT
 public:
  enum class Kind { Chooser, Saver };
  // done runs after the dialog changed the level or wrote a template.
  TemplateDialog(Editor& editor, Kind kind, QWidget* parent, std::function<void()> done);

  const BuiltDialog& controls() const { return built_; }

 private:
  QString Selected() const;
  void Load();
  void Save(const QString& name);
  void Delete();
  void Finish();

  Editor& editor_;
  Kind kind_;
  BuiltDialog built_;
  std::function<void()> done_;
};

}  // namespace quarrion
