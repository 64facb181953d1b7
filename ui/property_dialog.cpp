#include "ui/property_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editing/editor.h"
#include "ui/function_editor_dialog.h"
#include "ui/translation.h"

namespace quarrion {

using namespace property;

namespace {

constexpr int kMaxText = 31;  // what an attribute holds

template <std::size_t N>
void FillItems(QComboBox* list, const std::array<const char*, N>& items) {
  if (!list) return;
  list->clear();
  for (const char* item : items) list->addItem(QString::fromUtf8(item));
}

// The colours in the user's language; the stored value is the position.
void FillColours(QComboBox* list) {
  if (!list) return;
  list->clear();
  for (const char* colour : kColours) list->addItem(Translated("Dialog", colour));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PropertyDialog::PropertyDialog(Editor& editor, PropertyForm form, QWidget* parent, std::function<void()> done)
    : ButtonsOnlyDialog(parent), editor_(editor), form_(std::move(form)), done_(std::move(done)) {
  built_ = BuildDialog(RequireTemplate(form_.templateName.c_str()), this);
  setWindowTitle(Translated("Dialog", form_.caption));

  FillItems(built_.control<QComboBox>(kAction), kActionWords);
  FillColours(built_.control<QComboBox>(kColor));
  FillItems(built_.control<QComboBox>(kFlavor), kFlavours);
  for (auto& [number, widget] : built_.controls) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setMaxLength(kMaxText);
    if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit()) list->lineEdit()->setMaxLength(kMaxText);
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
      connect(text, &QPlainTextEdit::textChanged, this, [text] {
        const QString all = text->toPlainText();
        if (all.toUtf8().size() <= kMaxText) return;
        QString cut = all;
        while (cut.toUtf8().size() > kMaxText) cut.chop(1);
        const QSignalBlocker block(text);
        text->setPlainText(cut);
        text->moveCursor(QTextCursor::End);
      });
    }
  }

  auto button = [this](int number) { return built_.control<QPushButton>(number); };
  if (QPushButton* ok = button(kOk)) {
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  }
  if (QPushButton* remove = button(kRemove)) connect(remove, &QPushButton::clicked, this, [this] { Remove(); });
  if (QPushButton* function = button(kFunction))
    connect(function, &QPushButton::clicked, this, [this] { Function(); });
  // Owner and Controlled by change only their own state: what was typed in
  // the other fields stays as typed.
  if (QPushButton* owner = button(kOwner))
    connect(owner, &QPushButton::clicked, this, [this] {
      Collect();
      PressOwner(form_);
      Show();
    });
  if (QPushButton* controlled = button(kControlledBy))
    connect(controlled, &QPushButton::clicked, this, [this] {
      Collect();
      PressControlledBy(form_);
      Show();
    });

  Show();
  // The focus starts in the first field: Referrer, or OK where there is none.
  if (QWidget* first = built_.widget(kReferrer)) first->setFocus();
  else if (QPushButton* ok = button(kOk)) ok->setFocus();
}

void PropertyDialog::Show() {
  for (const auto& [number, text] : form_.texts) {
    QWidget* widget = built_.widget(number);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      if (edit->text() != Q(text)) edit->setText(Q(text));
    } else if (auto* many = qobject_cast<QPlainTextEdit*>(widget)) {
      if (many->toPlainText() != Q(text)) many->setPlainText(Q(text));
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      if (list->isEditable()) list->setEditText(Q(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(Q(text));
    }
  }
  if (auto* colour = built_.control<QComboBox>(kColor)) colour->setCurrentIndex(form_.colorSelection);
  for (const auto& [number, on] : form_.checked)
    if (auto* box = qobject_cast<QAbstractButton*>(built_.widget(number))) box->setChecked(on);
  // The caption is the value, and the name tells it with the label's words
  // ("Owner: Black"): a screen reader reads a named button's name alone.
  auto showValue = [this](int number, const std::string& caption) {
    auto* button = built_.control<QPushButton>(number);
    const ControlTemplate* c = built_.dialog.control(number);
    if (!button || !c) return;
    const QString shown = Translated("Dialog", caption);
    button->setText(shown);
    button->setAccessibleName(Translated("Dialog", ControlName(*c)) + QStringLiteral(": ") + shown);
  };
  showValue(kOwner, form_.ownerCaption);
  showValue(kControlledBy, form_.controllerCaption);
  // The expert template's own Mouse Force field is neither filled nor stored.
  if (QWidget* unused = built_.widget(kExpertMouseForce)) unused->setEnabled(false);
}

void PropertyDialog::Collect() {
  for (const auto& [number, widget] : built_.controls) {
    if (number == kExpertMouseForce) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      form_.texts[number] = edit->text().toStdString();
    } else if (auto* many = qobject_cast<QPlainTextEdit*>(widget)) {
      form_.texts[number] = many->toPlainText().toStdString();
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      if (number == kColor) form_.colorSelection = list->currentIndex();
      else form_.texts[number] = list->currentText().toStdString();
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      form_.checked[number] = box->isChecked();
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      form_.checked[number] = radio->isChecked();
    }
  }
}

void PropertyDialog::Ok() {
  Collect();
  PropertiesOk(editor_, form_);
  if (done_) done_();
  done(QDialog::Accepted);
}

void PropertyDialog::Remove() {
  PropertiesRemove(editor_, form_);
  if (done_) done_();
  done(QDialog::Accepted);
}

void PropertyDialog::Function() {
  Collect();
  const auto position = PressFunction(editor_, form_);
  Show();  // Action reads "callback" either way
  if (!position) return;
  FunctionEditorDialog editorDialog(editor_, editor_.document.functions().at(*position), this);
  editorDialog.exec();
  FunctionEdited(editor_, *position, editorDialog.record());
  if (done_) done_();
}

}  // namespace quarrion
