#pragma once
// The function editor: built from its template, modal to the property dialog
// that opened it. It shows the core's form and hands back what the user typed;
// slot changes, commands and OK are the core's. Only OK closes it.

#include <QDialog>

#include "editing/function_editor.h"
#include "ui/qt_dialog_builder.h"

namespace quarrion {

struct Editor;

class FunctionEditorDialog : public QDialog {
  Q_OBJECT
 public:
  FunctionEditorDialog(Editor& editor, const LevelFunction& function, QWidget* parent);

  // The function as edited, for the caller to store once the editor closed.
  const LevelFunction& record() const { return form_.record; }
  const BuiltDialog& controls() const { return built_; }

 public slots:
  void reject() override {}  // Escape leaves the editor open

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FunctionEditorSources Sources() const;
  void Show();
  void Collect();
  void Ok();

  Editor& editor_;
  FunctionEditorForm form_;
  BuiltDialog built_;
  bool showing_ = false;  // the widgets are being set from the form
};

}  // namespace quarrion
