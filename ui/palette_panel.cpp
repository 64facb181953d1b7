#include "ui/palette_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/editor.h"
#include "editing/palette_filter.h"
#include "ui/palette_window.h"
#include "ui/qt_font.h"

namespace quarrion {
namespace {

// Escape empties the field. It is taken before any shortcut on Escape, so
// that with the palette docked the main window's Escape does not take it
// while there is text to clear.
class FilterField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !text().isEmpty()) {
      event->accept();
      return true;
    }
    return QLineEdit::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
      clear();
      emit textEdited(QString());
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
};

}  // namespace

PalettePanel::PalettePanel(Editor& editor, PaletteWindow* palette, std::function<void()> changed)
    : editor_(editor), changed_(std::move(changed)) {
  setFont(DialogFont());
  setWindowTitle(palette->windowTitle());
  // The caption is the tile under the pointer, empty at first: the panel is
  // announced as the palette whatever it shows.
  setAccessibleName(palette->accessibleName());
  connect(palette, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  filter_ = new FilterField(this);
  filter_->setPlaceholderText(tr("Filter"));
  filter_->setAccessibleName(tr("Filter tiles"));
  filter_->setToolTip(tr("Shows only the tiles whose names hold this text, from every group (Escape clears it)"));
  filter_->setClearButtonEnabled(true);
  // The clear button is the field's one button: named, a screen reader can say what it does.
  for (QToolButton* clear : filter_->findChildren<QToolButton*>()) {
    clear->setAccessibleName(tr("Clear filter"));
    clear->setToolTip(tr("Clear filter"));
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(filter_);
  layout->addWidget(palette, 0, Qt::AlignLeft | Qt::AlignTop);
  setFocusProxy(palette);
  connect(filter_, &QLineEdit::textEdited, this, &PalettePanel::Filter);
  // The clear button empties the field without an edit signal.
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.isEmpty()) Filter(text);
  });
  // Typing in the palette goes on in the field.
  palette->OnTyped([this](const QString& text) {
    filter_->setText(text);
    Filter(text);
    if (!text.isEmpty()) filter_->setFocus(Qt::OtherFocusReason);
  });
  // A group or layer loaded into the palette drops the filter: the field follows.
  connect(palette, &PaletteWindow::invalidated, this, [this] {
    const QString text = QString::fromStdString(editor_.catalogue.filter);
    if (filter_->text() != text) filter_->setText(text);
  });
}

void PalettePanel::Filter(const QString& text) {
  const std::string wanted = text.toStdString();
  if (wanted == editor_.catalogue.filter) return;
  SetPaletteFilter(editor_, wanted);
  changed_();
}

}  // namespace quarrion
