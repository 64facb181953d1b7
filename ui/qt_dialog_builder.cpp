#include "ui/qt_dialog_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "model/text_util.h"
#include "ui/translation.h"
#include "ui/qt_font.h"
#include "ui/qt_images.h"

namespace quarrion {

QRect PixelRect(const DialogTemplate& dialog, const DialogRect& dlu) {
  const DialogRect px = dialog.ToPixels(dlu);
  return QRect(px.x, px.y, px.width, px.height);
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap, text());
}

UpDownArrows::UpDownArrows(QLineEdit* field, QWidget* parent) : QWidget(parent), field_(field) {
  const QString base = field->accessibleName().isEmpty() ? QString() : field->accessibleName() + QLatin1Char(' ');
  auto make = [&](Qt::ArrowType arrow, const QString& name, int by) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(base + name);
    connect(button, &QToolButton::clicked, this, [this, by] { Step(by); });
    return button;
  };
  up_ = make(Qt::UpArrow, QCoreApplication::translate("Dialog", "up"), 1);
  down_ = make(Qt::DownArrow, QCoreApplication::translate("Dialog", "down"), -1);
  field_->installEventFilter(this);
}

void UpDownArrows::Step(int by) {
  if (!field_) return;
  const int value = ReadInteger(field_->text().toStdString());
  // At the ends of the integers the number stays where it is.
  if ((by > 0 && value > INT_MAX - by) || (by < 0 && value < INT_MIN - by)) return;
  field_->setText(QString::number(value + by));
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

bool UpDownArrows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

namespace {

constexpr int kFieldLength = 255;  // dialog fields are read with room for 255 characters

QPlainTextEdit* MakeTextArea(const ControlTemplate& c, QWidget* parent) {
  auto* area = new QPlainTextEdit(QString::fromStdString(c.text), parent);
  area->setTabChangesFocus(true);  // Tab moves on, as in every other field
  const int limit = c.maxLength > 0 ? c.maxLength : kFieldLength;
  // A text area has no length of its own: what goes past it is cut off again.
  QObject::connect(area, &QPlainTextEdit::textChanged, area, [area, limit] {
    const QString text = area->toPlainText();
    if (text.size() <= limit) return;
    area->setPlainText(text.left(limit));
    area->moveCursor(QTextCursor::End);
  });
  return area;
}

// What a control shows in the user's language: captions and labels are the
// program's texts; the text of a field, a list or a picture is data.
QString ShownText(const ControlTemplate& c) {
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::GroupBox: return c.text.empty() ? QString() : Translated("Dialog", c.text);
    default: return QString::fromStdString(c.text);
  }
}

QWidget* MakeControl(const ControlTemplate& c, const BuiltDialog& built, QWidget* parent) {
  const QString text = ShownText(c);
  switch (c.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(c.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(c.multiline);
      return label;
    }
    case ControlKind::Edit: {
      if (c.multiline) return MakeTextArea(c, parent);
      auto* edit = new QLineEdit(text, parent);
      edit->setMaxLength(c.maxLength > 0 ? c.maxLength : kFieldLength);
      return edit;
    }
    case ControlKind::Button: {
      QPushButton* button = c.multiline ? new WrappingButton(text, parent) : new QPushButton(text, parent);
      button->setFlat(c.flat);
      button->setAutoDefault(false);
      button->setDefault(c.defaultButton);
      return button;
    }
    case ControlKind::CheckBox:
    case ControlKind::Radio: {
      if (c.pushLike) {
        auto* button = new QPushButton(text, parent);
        button->setCheckable(true);
        button->setAutoDefault(false);
        return button;
      }
      if (c.kind == ControlKind::Radio) return new QRadioButton(text, parent);
      return new QCheckBox(text, parent);
    }
    case ControlKind::List: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(c.extendedSelection ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
      list->setVerticalScrollBarPolicy(c.verticalScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      return list;
    }
    case ControlKind::HScroll: return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::VScroll: return new QScrollBar(Qt::Vertical, parent);
    case ControlKind::GroupBox: return new QGroupBox(text, parent);
    case ControlKind::Bitmap: {
      auto* label = new QLabel(parent);
      if (c.text == "501") label->setPixmap(TitlePixmap());
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::TrackBar: return new QSlider(Qt::Horizontal, parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(c.editable);
      if (c.editable) {
        // The items are the owner's: Return must not add the typed text to them.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setMaxLength(c.maxLength > 0 ? c.maxLength : kFieldLength);
        combo->setEditText(text);
      }
      return combo;
    }
    case ControlKind::UpDown: {
      if (auto* field = qobject_cast<QLineEdit*>(built.widget(c.boundField))) return new UpDownArrows(field, parent);
      return new QWidget(parent);  // a template made in code may name no field
    }
  }
  return new QWidget(parent);
}

}  // namespace

BuiltDialog BuildDialog(const DialogTemplate& dialog, QWidget* client) {
  BuiltDialog built;
  built.client = client;
  built.dialog = dialog;
  client->setFont(DialogFont());
  client->setFixedSize(dialog.PixelsX(dialog.width), dialog.PixelsY(dialog.height));
  std::vector<QWidget*> boxes;
  std::vector<std::pair<const ControlTemplate*, QLabel*>> labels;  // those that name their field
  for (const ControlTemplate& c : dialog.controls) {
    // What the template hides holds nothing a user can reach (its state is the
    // core's) and is left out, so a screen reader does not meet it either.
    if (c.hidden || !c.place) continue;
    QWidget* widget = MakeControl(c, built, client);
    if (c.labelFor > 0)
      if (auto* label = qobject_cast<QLabel*>(widget)) labels.emplace_back(&c, label);
    if (!c.accessibleName.empty()) widget->setAccessibleName(Translated("Dialog", c.accessibleName));
    widget->setGeometry(PixelRect(dialog, *c.place));
    if (c.number > 0) {
      widget->setObjectName(QStringLiteral("c%1").arg(c.number));
      built.controls.emplace(c.number, widget);
    }
    if (c.kind == ControlKind::Static && !c.accessibleName.empty()) SetLabelText(widget, ShownText(c));
    if (c.kind == ControlKind::GroupBox) boxes.push_back(widget);
    if (!c.group.empty()) {
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QButtonGroup*& group = built.groups[c.group];
        if (!group) group = new QButtonGroup(client);
        group->addButton(button, c.number);
      }
    }
  }
  // A group box frames controls made after it; keep it beneath them.
  for (QWidget* box : boxes) box->lower();
  // Each label's buddy is its field, so a screen reader announces the field by
  // the label (on Linux the label relation is all it has for a drop-down list).
  for (const ControlTemplate& c : dialog.controls) {
    if (c.labelFor < 0) continue;
    const auto label = std::find_if(labels.begin(), labels.end(), [&c](const auto& l) { return l.first == &c; });
    if (label != labels.end()) label->second->setBuddy(built.widget(c.labelFor));
  }
  return built;
}

std::optional<QRect> BuiltDialog::Place(std::string_view name) const {
  const ControlTemplate* c = dialog.Named(name);
  if (!c) return std::nullopt;
  if (!c->place) {
    ReportMissingResource(dialog.name + " gives \"" + std::string(name) + "\" no place");
    return std::nullopt;
  }
  return PixelRect(dialog, *c->place);
}

void SetLabelText(QWidget* label, const QString& text) {
  auto* shown = qobject_cast<QLabel*>(label);
  if (!shown) return;
  if (shown->text() != text) shown->setText(text);
  if (!shown->accessibleName().isEmpty() && shown->accessibleDescription() != text) shown->setAccessibleDescription(text);
}

DialogTemplate RequireTemplate(const char* name) {
  TemplateError error;
  auto dialog = LoadDialogTemplate(name, &error);
  if (dialog) return std::move(*dialog);
  ReportMissingResource("dialog template " + std::string(name) + ": line " + std::to_string(error.line) + ": " + error.why);
  DialogTemplate empty;
  empty.name = name;
  empty.width = 100;
  empty.height = 50;
  return empty;
}

}  // namespace quarrion
