/*
 * Draws the core's palette grid and passes mouse and keyboard input back to the core. Invalidate
 * fits the widget to the grid and has to run whenever the list changes; paintEvent then has the
 * core paint into raster_ and adds the focus frames on top. The framed tile, keyEntry_, is
 * separate from the current item: arrows only move the frame, and Return or a click makes the
 * pick, followed by changed_. Typed text goes out through typed_ and Tab through tab_, both
 * optional handlers.
 */
#include "ui/palette_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "editing/current_item.h"
#include "editing/palette_keys.h"
#include "editing/palette_layout.h"
#include "ui/palette_accessible.h"
#include "editing/editor.h"
#include "ui/focus_frame.h"
#include "ui/qt_dialog_builder.h"
#include "ui/qt_images.h"
#include "ui/qt_tool_window.h"

namespace quarrion {

PaletteWindow::PaletteWindow(Editor& editor, QWidget* owner, std::function<void()> changed)
    : QWidget(owner), editor_(editor), changed_(std::move(changed)) {
  InstallPaletteAccessibility();
  MakeToolWindow(this, RequireTemplate("IDD_SHOWCASE"));
  // Without tracking, move events come only while a button is held, and the title would not follow
  // the pointer.
  setMouseTracking(true);
  setAccessibleName(QStringLiteral("Palette"));
  // Qt then does not clear the background first, so paintEvent has to cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Invalidate();
}

void PaletteWindow::Invalidate() {
  const PaletteGrid grid = CurrentPaletteGrid(editor_.catalogue);
  const QSize size(PaletteClientWidth(grid), PaletteClientHeight(grid));
  // The minimum is tested too: a widget that happens to have the right size may not be fixed to it
  // yet.
  if (size != this->size() || minimumSize() != size) setFixedSize(size);
  // A frame beyond the end of a shorter list is dropped; the next focusInEvent picks a new start.
  if (keyEntry_ >= grid.entries) keyEntry_ = -1;
  update();
  emit invalidated();
}

const TextList& PaletteWindow::entries() const { return editor_.catalogue.palette.entries; }
const std::string& PaletteWindow::currentText() const { return editor_.catalogue.current.text; }

QRect PaletteWindow::EntryRect(int entry) const {
  // At least one column, as the count is a divisor below. With 4 columns entry 6 is in column 2 of
  // row 1: 64 pixels right of the margin and 32 below it.
  const int columns = std::max(1, CurrentPaletteGrid(editor_.catalogue).columns);
  return QRect(kPaletteMargin + 32 * (entry % columns), kPaletteMargin + 32 * (entry / columns), 32, 32);
}

void PaletteWindow::PickEntry(int entry) {
  if (!editor_.catalogue.palette.entries.contains(entry)) return;
  ClickPaletteEntry(editor_, entry, false);
  changed_();
}

void PaletteWindow::SetKeyEntry(int entry) {
  keyEntry_ = entry;
  update();
  if (entry < 0 || !QAccessible::isActive()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  // The child number is the entry's index, the same one PaletteAccessible::child takes, so the
  // reader announces the tile and not the whole list.
  focus.setChild(entry);
  QAccessible::updateAccessibility(&focus);
}

void PaletteWindow::keyPressEvent(QKeyEvent* event) {
  static const std::pair<int, PaletteKey> kMoves[] = {{Qt::Key_Left, PaletteKey::Left}, {Qt::Key_Right, PaletteKey::Right},
                                                     {Qt::Key_Up, PaletteKey::Up},     {Qt::Key_Down, PaletteKey::Down},
                                                     {Qt::Key_Home, PaletteKey::Home}, {Qt::Key_End, PaletteKey::End}};
  // Keys of the number pad carry a modifier of their own, which is masked out so that its arrows
  // and Enter count as plain.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  for (const auto& [key, move] : kMoves)
    if (plain && event->key() == key) {
      SetKeyEntry(MovePaletteKey(CurrentPaletteGrid(editor_.catalogue), keyEntry_, move));
      return;
    }
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    PickEntry(keyEntry_);
    return;
  }
  // Taken only while there is a filter to clear; otherwise Escape is no printable text either and
  // goes on to QWidget.
  if (typed_ && event->key() == Qt::Key_Escape && !editor_.catalogue.filter.empty()) {
    typed_(QString());
    return;
  }
  const QString text = event->text();
  if (typed_ && !text.isEmpty() && text.at(0).isPrint() && !event->modifiers().testFlag(Qt::ControlModifier) &&
      !event->modifiers().testFlag(Qt::AltModifier)) {
    // The handler expects the whole filter and not the new letter: with "ro" set, typing c sends
    // "roc".
    typed_(QString::fromStdString(editor_.catalogue.filter) + text);
    return;
  }
  QWidget::keyPressEvent(event);
}

void PaletteWindow::paintEvent(QPaintEvent*) {
  // The core lays the grid out again at every paint, as the mouse handlers
  // must see the layout that is on screen.
  PaintPalette(editor_.catalogue, editor_.images, raster_, ToPixel(palette().color(QPalette::Window)));
  QPainter painter(this);
  painter.drawImage(0, 0, OpaqueView(raster_));
  if (hasFocus()) PaintFocusFrame(painter, rect(), palette());
  if (hasFocus() && keyEntry_ >= 0) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    // Drawn 2 pixels outside the tile, over the raster, so the frame does not hide the picture.
    painter.drawRect(EntryRect(keyEntry_).adjusted(-2, -2, 2, 2));
  }
}

void PaletteWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The keyboard starts at the current item's tile, or at the first.
  if (keyEntry_ < 0) {
    const auto& entries = editor_.catalogue.palette.entries.items();
    for (std::size_t k = 0; k < entries.size() && keyEntry_ < 0; ++k)
      if (EqualsIgnoringCase(entries[k], editor_.catalogue.current.text)) keyEntry_ = static_cast<int>(k);
    if (keyEntry_ < 0 && !entries.empty()) keyEntry_ = 0;
  }
  // Called even when the entry is unchanged: it repaints the frame and tells a screen reader where
  // the keyboard is.
  SetKeyEntry(keyEntry_);
}

void PaletteWindow::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // paintEvent draws both frames only with the focus, so they must be painted away here.
  update();
}

// The palette is a window of its own with nothing to Tab to inside it.
bool PaletteWindow::focusNextPrevChild(bool next) {
  if (!tab_) return QWidget::focusNextPrevChild(next);
  tab_(next);
  return true;
}

bool PaletteWindow::event(QEvent* event) {
  // A tile's tooltip is its object name.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int entry = PaletteEntryAt(editor_.catalogue, help->pos().x(), help->pos().y());
    if (editor_.catalogue.palette.entries.contains(entry))
      QToolTip::showText(help->globalPos(), QString::fromStdString(editor_.catalogue.palette.entries.at(entry)), this);
    else
      QToolTip::hideText();
    // Handled in either case; over the margin the old tooltip is taken down rather than left
    // standing.
    return true;
  }
  return QWidget::event(event);
}

void PaletteWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // No value leaves the title as it is.
  if (const auto title = PaletteHoverTitle(editor_.catalogue, p.x(), p.y())) setWindowTitle(QString::fromStdString(*title));
}

void PaletteWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  // Ctrl alone: no other key, and no other button still held.
  const bool controlOnly = event->modifiers() == Qt::ControlModifier && event->buttons() == Qt::NoButton;
  PaletteClick(editor_, p.x(), p.y(), controlOnly);
  changed_();
}

// A close request from the window manager (Alt+F4) is refused; the main
// window hides the palette when it closes.
void PaletteWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace quarrion
