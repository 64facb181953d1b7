#pragma once
// One QAction for every command of the core's command table: the items of the
// menu bar in the table's order, and, for the commands no menu has (the
// buttons' own), actions of the window, so that a shortcut given to one works
// too. Their texts, check marks, enabled states and shortcuts follow the
// table; a triggered action runs its command through the given function.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editing/commands.h"
#include "editing/shortcuts.h"

class QAction;
class QMenu;
class QMainWindow;

namespace quarrion {

struct Editor;

class CommandActions : public QObject {
  Q_OBJECT
 public:
  // Fills the window's menu bar; run is called for a triggered action. The
  // actions have no shortcuts until UseShortcuts.
  CommandActions(const Editor& editor, QMainWindow* window, std::function<void(const Command&)> run);

  // The action of a command by number (its own or its twin's) or by name, or null.
  QAction* action(int number) const;
  QAction* action(std::string_view name) const;
  // The "Recent Levels" submenu, after the pack save in the File menu.
  QMenu* recentMenu() const { return recent_; }

  // Texts, check marks and enabled states as the editor's state has them now.
  void Refresh();

  // The shortcuts in force for these [Shortcuts] entries over the defaults
  // (the platform's keys for a standard key); what could not be taken is
  // returned for the log.
  std::vector<std::string> UseShortcuts(const std::map<std::string, std::string>& settings);
  const ShortcutMap& shortcuts() const { return shortcuts_; }
  // The keys of a command in force, as the menus show them ("Ctrl+Q"); empty when none.
  QString KeysOf(const Command& command) const;

 private:
  // The command's text as its menu item shows it now.
  QString ShownText(const Command& c) const;

  const Editor& editor_;
  std::map<const Command*, QAction*> actions_;
  QMenu* recent_ = nullptr;
  ShortcutMap shortcuts_;
};

// A command's default keys: the platform's for a standard key where it has
// any the core can read, else the table's.
std::string PlatformDefaultKeys(const Command& command);

// The [Shortcuts] group of an INI settings file (Qt's format), name to value;
// a value the file holds as a list ("Ctrl+Shift+Z, Ctrl+Y") is joined again.
// Nothing when the file is not there.
std::map<std::string, std::string> ReadShortcutSettings(const std::filesystem::path& file);

}  // namespace quarrion
