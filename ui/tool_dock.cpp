#include "ui/tool_dock.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include "editing/window_places.h"

namespace quarrion {
namespace {

// The layout's key in the settings; its version goes with it, so a layout
// of docks this program no longer has is not taken.
const char* const kLayoutKey = "Window/Docks";
constexpr int kLayoutVersion = 1;

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

ScreenRect FreeArea(const QWidget* widget) {
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? ToScreenRect(screen->availableGeometry()) : ScreenRect{};
}

}  // namespace

ToolDock::ToolDock(const QString& name, QWidget* content, QMainWindow* owner) : QDockWidget(owner) {
  setObjectName(name);
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  // A dock is announced by its caption: an empty one (the palette's, until
  // the pointer is over a tile) gives way to the content's name.
  auto follow = [this, content](const QString& title) {
    setWindowTitle(title.isEmpty() ? content->accessibleName() : title);
  };
  follow(content->windowTitle());
  connect(content, &QWidget::windowTitleChanged, this, follow);
  setWidget(content);
  owner->addDockWidget(Qt::RightDockWidgetArea, this);
  // Hidden before it floats: a dock floated while shown gets its own window
  // at once, which the start-up sequence makes only for the windows it shows.
  hide();
  setFloating(true);
}

ToolDock* DockOf(const QWidget* content) {
  for (QWidget* w = content ? content->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto* dock = qobject_cast<ToolDock*>(w)) return dock;
  return nullptr;
}

void ToolDock::KeepOnScreen() {
  if (!isFloating() || !isVisible()) return;
  const ScreenRect area = FreeArea(this);
  if (area.width <= 0) return;
  const QRect frame = frameGeometry();
  const ScreenRect inside = MoveInside(ToScreenRect(frame), area);
  if (inside.x != frame.x() || inside.y != frame.y()) move(pos() + QPoint(inside.x - frame.x(), inside.y - frame.y()));
}

void ToolDock::StartApart() {
  if (!isFloating()) return;
  const ScreenRect area = FreeArea(this);
  if (area.width <= 0) return;
  std::vector<ScreenRect> places;
  if (parentWidget())
    for (const ToolDock* other : parentWidget()->findChildren<ToolDock*>(Qt::FindDirectChildrenOnly))
      if (other != this && other->isFloating() && other->isVisible()) places.push_back(ToScreenRect(other->frameGeometry()));
  places.push_back(ToScreenRect(frameGeometry()));
  const ScreenRect to = SeparateToolWindows(area, places).back();
  const QRect frame = frameGeometry();
  move(pos() + QPoint(to.x - frame.x(), to.y - frame.y()));
}

// A close request from the window manager (Alt+F4) is refused; the main
// window hides its docks when it closes.
void ToolDock::closeEvent(QCloseEvent* event) { event->ignore(); }

void ToolDock::resizeEvent(QResizeEvent* event) {
  QDockWidget::resizeEvent(event);
  // The palette grows with its list (the stones of a layer): it stays on the screen.
  KeepOnScreen();
}

void SaveDockLayout(const QMainWindow& window, QSettings* store) {
  if (store) store->setValue(kLayoutKey, window.saveState(kLayoutVersion));
}

bool RestoreDockLayout(QMainWindow& window, QSettings* store) {
  if (!store || !store->contains(kLayoutKey)) return false;
  if (!window.restoreState(store->value(kLayoutKey).toByteArray(), kLayoutVersion)) return false;
  SeparateFloatingDocks(window);
  return true;
}

void SeparateFloatingDocks(QMainWindow& window) {
  std::vector<ToolDock*> docks;
  std::vector<ScreenRect> places;
  for (ToolDock* dock : window.findChildren<ToolDock*>(Qt::FindDirectChildrenOnly)) {
    if (!dock->isFloating()) continue;
    docks.push_back(dock);
    places.push_back(ToScreenRect(dock->frameGeometry()));
  }
  const ScreenRect area = FreeArea(&window);
  if (area.width <= 0) return;
  places = SeparateToolWindows(area, places);
  for (std::size_t i = 0; i < docks.size(); ++i) {
    const QRect frame = docks[i]->frameGeometry();
    docks[i]->move(docks[i]->pos() + QPoint(places[i].x - frame.x(), places[i].y - frame.y()));
  }
}

}  // namespace quarrion
