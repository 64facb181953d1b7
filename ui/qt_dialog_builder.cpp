#include "ui/qt_dialog_builder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cstdio>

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

namespace {

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent) {
  const QString text = QString::fromStdString(c.text);
  switch (c.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(text, parent);
      label->setAlignment(c.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setMaxLength(255);  // dialog fields are read with room for 255 characters
      return edit;
    }
    case ControlKind::Button: {
      QPushButton* button = c.multiline ? new WrappingButton(text, parent) : new QPushButton(text, parent);
      button->setFlat(c.flat);
      button->setAutoDefault(false);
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
  }
  return new QWidget(parent);
}

}  // namespace

BuiltDialog BuildDialog(const DialogTemplate& dialog, QWidget* client) {
  BuiltDialog built;
  built.client = client;
  client->setFont(DialogFont());
  client->setFixedSize(dialog.PixelsX(dialog.width), dialog.PixelsY(dialog.height));
  std::vector<QWidget*> boxes;
  for (const ControlTemplate& c : dialog.controls) {
    QWidget* widget = MakeControl(c, client);
    if (c.place) widget->setGeometry(PixelRect(dialog, *c.place));
    widget->setVisible(!c.hidden && c.place.has_value());
    if (c.number > 0) {
      widget->setObjectName(QStringLiteral("c%1").arg(c.number));
      built.controls.emplace(c.number, widget);
    }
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
  return built;
}

DialogTemplate RequireTemplate(const char* name) {
  TemplateError error;
  auto dialog = LoadDialogTemplate(name, &error);
  if (dialog) return std::move(*dialog);
  std::fprintf(stderr, "dialog template %s: line %d: %s\n", name, error.line, error.why.c_str());
  DialogTemplate empty;
  empty.name = name;
  empty.width = 100;
  empty.height = 50;
  return empty;
}

}  // namespace quarrion
