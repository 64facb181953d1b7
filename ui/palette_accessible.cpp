/*
 * Gives a screen reader the palette as a list and its tiles as children, though only the palette
 * is a widget. Qt asks PaletteInterface for the palette's interface; that one makes a tile's
 * interface on first request and keeps its id in items_, so the same index gives the same object
 * each time. A tile stores just its index and reads name, place and state from the palette at each
 * call, so it follows changes of the list. InstallPaletteAccessibility has to run before Qt looks
 * for the palette's interface.
 */
#include "ui/palette_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "editing/editor.h"
#include "ui/palette_window.h"

namespace quarrion {
namespace {

// The tiles are no widgets: each item is made when a reader first asks for
// it and kept, registered, for as long as the palette's own interface lives.
class PaletteTileAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PaletteTileAccessible(PaletteWindow* palette, int entry) : palette_(palette), entry_(entry) {}

  // A kept tile can outlast its entry when the list shrinks, and becomes valid again when the list
  // grows. With 10 entries left, the tile of index 12 is invalid; the methods that read the entry
  // test this first.
  bool isValid() const override { return palette_ && entry_ < palette_->entries().count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return palette_ ? palette_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(palette_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return QString::fromStdString(palette_->entries().at(entry_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tile = palette_->EntryRect(entry_);
    // Accessibility rectangles are in screen coordinates, while EntryRect is in the widget's.
    return QRect(palette_->mapToGlobal(tile.topLeft()), tile.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    if (!isValid()) return s;
    s.invisible = !palette_->isVisible();
    // Matched by name, not by index: if the list holds a name twice, both tiles report themselves
    // selected.
    s.selected = EqualsIgnoringCase(palette_->entries().at(entry_), palette_->currentText());
    s.focused = palette_->hasFocus() && palette_->keyEntry() == entry_;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the action part is a second base class at another address, which a void
    // pointer to the object would miss.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (isValid() && name == pressAction()) palette_->PickEntry(entry_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<PaletteWindow> palette_;
  int entry_;
};

class PaletteAccessible : public QAccessibleWidget {
 public:
  explicit PaletteAccessible(PaletteWindow* palette) : QAccessibleWidget(palette, QAccessible::List) {}
  ~PaletteAccessible() override {
    // The tiles belong to no QObject whose end would remove them from Qt's registry, so their ids
    // are released here.
    for (const auto& [entry, id] : items_) QAccessible::deleteAccessibleInterface(id);
  }
  PaletteWindow* palette() const { return static_cast<PaletteWindow*>(widget()); }

  int childCount() const override { return palette()->entries().count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto it = items_.find(index); it != items_.end()) return QAccessible::accessibleInterface(it->second);
    auto* item = new PaletteTileAccessible(palette(), index);
    // Registering gives the tile to Qt's cache under an id; the map holds ids, not pointers.
    items_[index] = QAccessible::registerAccessibleInterface(item);
    return item;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [entry, id] : items_)
      if (QAccessible::accessibleInterface(id) == child) return entry < childCount() ? entry : -1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = palette()->mapFromGlobal(QPoint(x, y));
    for (int k = 0; k < childCount(); ++k)
      if (palette()->EntryRect(k).contains(at)) return child(k);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    // Without a framed tile there is no focused child, and the focus stays with the list itself.
    return palette()->hasFocus() && palette()->keyEntry() >= 0 ? child(palette()->keyEntry()) : nullptr;
  }

 private:
  mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* PaletteInterface(const QString& key, QObject* object) {
  // Qt asks with the class name from the meta-object, namespace included. A null result lets it go
  // on to other factories.
  if (key == QLatin1String("quarrion::PaletteWindow") && object->isWidgetType())
    return new PaletteAccessible(static_cast<PaletteWindow*>(object));
  return nullptr;
}

}  // namespace

void InstallPaletteAccessibility() {
  // A local static is initialised once, so each further palette adds no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(PaletteInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace quarrion
