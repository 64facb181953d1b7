#include "ui/palette_window.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "editing/palette_layout.h"
#include "editing/editor.h"
#include "ui/focus_frame.h"
#include "ui/qt_dialog_builder.h"
#include "ui/qt_images.h"
#include "ui/qt_tool_window.h"

namespace quarrion {

PaletteWindow::PaletteWindow(Editor& editor, QWidget* owner, std::function<void()> changed)
    : QWidget(owner), editor_(editor), changed_(std::move(changed)) {
  MakeToolWindow(this, RequireTemplate("IDD_SHOWCASE"));
  setMouseTracking(true);
  setAccessibleName(QCoreApplication::translate("Dialog", "Palette"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Invalidate();
}

void PaletteWindow::Invalidate() {
  const PaletteGrid grid = CurrentPaletteGrid(editor_.catalogue);
  const QSize size(PaletteClientWidth(grid), PaletteClientHeight(grid));
  if (size != this->size() || minimumSize() != size) setFixedSize(size);
  update();
}

void PaletteWindow::paintEvent(QPaintEvent*) {
  // The core lays the grid out again at every paint, as the mouse handlers
  // must see the layout that is on screen.
  PaintPalette(editor_.catalogue, editor_.images, raster_, ToPixel(palette().color(QPalette::Window)));
  QPainter painter(this);
  painter.drawImage(0, 0, OpaqueView(raster_));
  if (hasFocus()) PaintFocusFrame(painter, rect(), palette());
}

void PaletteWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PaletteWindow::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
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
    return true;
  }
  return QWidget::event(event);
}

void PaletteWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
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
