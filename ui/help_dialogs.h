#pragma once
// The Help menu's two dialogs: the list of every shortcut and mouse action,
// and the About box.

#include <QDialog>
#include <QString>
#include <vector>

#include "editing/help.h"

class QTableWidget;

namespace quarrion {

// The Help menu's items, numbered among the editor's own commands.
constexpr int kKeyboardShortcutsCommand = 6020;
constexpr int kAboutCommand = 6021;

class KeyboardShortcutsDialog : public QDialog {
  Q_OBJECT
 public:
  // menuShortcuts: the menu items' own rows (menu title, item, keys), listed
  // first; the mouse actions and other keys follow.
  KeyboardShortcutsDialog(const std::vector<HelpEntry>& menuShortcuts, QWidget* parent);
  QTableWidget* table() const { return table_; }

 private:
  QTableWidget* table_ = nullptr;
};

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog(const AboutFacts& facts, QWidget* parent);
};

}  // namespace quarrion
