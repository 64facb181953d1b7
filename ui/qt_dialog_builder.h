#pragma once
// Makes Qt widgets from a dialog template (resources/dialog_template.h): one
// widget per control, placed in pixels by the template's base units, found
// afterwards by control number or by name. Radio buttons of one group go into one
// exclusive button group. The builder connects nothing of the program: the
// window that owns the dialog binds the controls to the core and fills the
// combos' items. Only what a control does on its own is wired here (up-down
// arrows step their field; a field of several lines keeps to its length).

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "resources/dialog_template.h"
#include "resources/missing_resource.h"

namespace quarrion {

QRect PixelRect(const DialogTemplate& dialog, const DialogRect& dlu);

// A push button whose text wraps onto more lines, for long labels on small
// buttons ("Toggle Rubberband Mode"). text() is the whole text.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Spin arrows beside an edit field: up adds 1 to the number the field's text
// begins with, down takes 1 away (a text that begins with no number counts as
// 0), and the field then holds that number alone. The arrows take no focus;
// Up and Down in the field do the same.
class UpDownArrows : public QWidget {
 public:
  UpDownArrows(QLineEdit* field, QWidget* parent);
  QAbstractButton* upArrow() const { return up_; }
  QAbstractButton* downArrow() const { return down_; }
  void Step(int by);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QLineEdit> field_;
  QAbstractButton* up_;
  QAbstractButton* down_;
};

struct BuiltDialog {
  QWidget* client = nullptr;  // the widget the controls were made in
  DialogTemplate dialog;      // what they were made from
  std::map<int, QWidget*> controls;
  std::map<std::string, QButtonGroup*> groups;

  // The control of that name (DialogTemplate::Named: its `name` in the
  // template, else its text) as the widget class it was made as. A name that
  // no control has or that two share, or a control of another class, is a
  // fault of the build: it is reported (ReportMissingResource) and the answer
  // is null.
  template <class T = QWidget>
  T* Named(std::string_view name) const {
    const ControlTemplate* c = dialog.Named(name);
    if (!c) return nullptr;
    T* widget = qobject_cast<T*>(this->widget(c->number));
    if (!widget)
      ReportMissingResource(dialog.name + " has no " + T::staticMetaObject.className() + " named \"" + std::string(name) + "\"");
    return widget;
  }

  QWidget* widget(int number) const {
    const auto it = controls.find(number);
    return it == controls.end() ? nullptr : it->second;
  }
  // The control of that number as the widget class it was made as, or null.
  template <class T>
  T* control(int number) const {
    return qobject_cast<T*>(widget(number));
  }
};

// Makes the template's controls as children of client, gives client the
// template's size in pixels and the dialog font, in template order (so Tab
// follows the template's lines). Controls without a place are made hidden.
// Numbered controls are named "c" + number for tests and style; a template's
// `name` becomes the accessible name, and a named label's text its
// description (see SetLabelText); a label's buddy is the control it is for.
// The default button is marked default, which Return presses when client is
// a QDialog or lies in one.
BuiltDialog BuildDialog(const DialogTemplate& dialog, QWidget* client);

// A label's text; a screen reader reads a named label's name, not its text,
// so the text goes with it as the description.
void SetLabelText(QWidget* label, const QString& text);

// The compiled-in template of that name. A missing or broken template is a
// fault of the build, not of the user: it is reported (ReportMissingResource)
// and an empty template is used, so the window still opens.
DialogTemplate RequireTemplate(const char* name);

}  // namespace quarrion
