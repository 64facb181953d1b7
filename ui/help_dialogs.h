#pragma once
// The Help menu's two dialogs: the list of every shortcut and mouse action,
// and the About box.

#include <QDialog>
#include <QString>
#include <vector>

#include "editing/commands.h"
#include "editing/help.h"

class QTableWidget;

namespace quarrion {

// The Help menu's items.
constexpr int kKeyboardShortcutsCommand = command::kKeyboardShortcuts;
constexpr int kAboutCommand = command::kAbout;

class KeyboardShortcutsDialog : public QDialog {
  Q_OBJECT
 public:
  // commandShortcuts: the commands' rows (menu title, keys, what it does),
  // listed first; the mouse actions and other keys follow.
  KeyboardShortcutsDialog(const std::vector<HelpEntry>& commandShortcuts, QWidget* parent);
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
