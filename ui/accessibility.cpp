#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace quarrion {
namespace {

// A menu's text without the "&" that marks the Alt key ("&&" is one "&").
QString WithoutMnemonic(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) plain += text[++i];
      continue;
    }
    plain += text[i];
  }
  return plain;
}

// An item of a menu: a check box when it is a switch, else a menu item (a
// separator for a line); an item that opens a menu has that menu as its child.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return menu_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* sub = child(0);
    return sub && sub->rect().contains(x, y) ? sub : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_ && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
  }
  int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_ && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }

  QString text(QAccessible::Text t) const override {
    if (!action_) return {};
    switch (t) {
      case QAccessible::Name: return WithoutMnemonic(action_->text());
      case QAccessible::Description:
        return action_->toolTip() == WithoutMnemonic(action_->text()) ? QString() : action_->toolTip();
      case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!menu_ || !action_) return {};
    return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    if (!action_) return QAccessible::MenuItem;
    if (action_->isSeparator()) return QAccessible::Separator;
    // Over AT-SPI only a role with a check says whether a switch is on.
    return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!menu_ || !action_) return s;
    s.invisible = !menu_->isVisible() || !action_->isVisible();
    s.focused = menu_->activeAction() == action_;
    s.disabled = action_->isSeparator() || !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    s.hasPopup = action_->menu() != nullptr;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override {
    if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
    if (action_->menu()) return {showMenuAction()};
    return {action_->isCheckable() ? toggleAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_ || !actionNames().contains(name)) return;
    if (name == showMenuAction()) {
      if (menu_) menu_->setActiveAction(action_);  // opens the submenu, as hovering does
      return;
    }
    // As a click on it: the menu closes, and the command runs.
    if (menu_ && menu_->isVisible()) menu_->hide();
    action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override {
    if (!action_ || action_->shortcut().isEmpty()) return {};
    return {action_->shortcut().toString(QKeySequence::NativeText)};
  }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

// A menu whose items are the ones above; it is the child of the item that
// opens it (in the menu bar or in another menu).
class MenuAccessible : public QAccessibleWidget {
 public:
  explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}
  QMenu* menu() const { return static_cast<QMenu*>(widget()); }

  int childCount() const override { return static_cast<int>(menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = menu()->actions();
    return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* action = child ? qobject_cast<QAction*>(child->object()) : nullptr;
    return action ? static_cast<int>(menu()->actions().indexOf(action)) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    QAction* active = menu()->activeAction();
    return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
  }
  QAccessibleInterface* parent() const override {
    // The item that opens it, as the menu bar or the menu above tells it.
    QAction* opener = menu()->menuAction();
    for (QObject* holder : opener->associatedObjects()) {
      auto* widget = qobject_cast<QWidget*>(holder);
      if (!widget || widget == menu() || !widget->actions().contains(opener)) continue;
      if (QAccessibleInterface* above = QAccessible::queryAccessibleInterface(widget))
        if (QAccessibleInterface* item = above->child(static_cast<int>(widget->actions().indexOf(opener)))) return item;
    }
    return QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !menu()->title().isEmpty()) return WithoutMnemonic(menu()->title());
    return QAccessibleWidget::text(t);
  }
};

// The map view: a picture with marks drawn over it, and no controls inside.
class MapViewAccessible : public QAccessibleWidget {
 public:
  explicit MapViewAccessible(QWidget* view) : QAccessibleWidget(view) {}
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A tool bar: its buttons, without the overflow button it keeps hidden
// while every button fits.
class ToolBarAccessible : public QAccessibleWidget {
 public:
  explicit ToolBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }

 private:
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow() && w->isVisibleTo(widget())) shown << w;
    return shown;
  }
};

QAccessibleInterface* EditorInterfaces(const QString& key, QObject* object) {
  // A menu and its items are made here together: a menu must find each of
  // its items again by its place, whatever role the item has.
  if (key == QLatin1String("QMenu") && object->isWidgetType()) return new MenuAccessible(static_cast<QMenu*>(object));
  if (key == QLatin1String("QAction")) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action) return nullptr;
    // A menu of the menu bar is Qt's item there (the bar's overflow menu may
    // hold the same action).
    for (QObject* shown : action->associatedObjects())
      if (auto* bar = qobject_cast<QMenuBar*>(shown); bar && bar->actions().contains(action)) return nullptr;
    for (QObject* shown : action->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(shown); menu && menu->actions().contains(action))
        return new MenuItemAccessible(menu, action);
    return nullptr;
  }
  if (key == QLatin1String("QToolBar") && object->isWidgetType()) return new ToolBarAccessible(static_cast<QWidget*>(object));
  if (key == QLatin1String("quarrion::MapView") && object->isWidgetType())
    return new MapViewAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(EditorInterfaces);
    return true;
  }();
  (void)installed;
}

}  // namespace quarrion
