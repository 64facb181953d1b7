/*
 * Goes through the command table once to make the actions and the menus, and keeps a map from each
 * table entry to its action for the later passes. Refresh brings the actions in line with the
 * editor's state and has to be called again whenever that state changes, since nothing here
 * watches the editor. Shortcuts take a path of their own: entries read from the settings go
 * through ResolveShortcuts, with PlatformDefaultKeys giving the defaults, into shortcuts_, from
 * which both the actions and KeysOf take their keys.
 */
#include "ui/command_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStringList>
#include <optional>
#include <system_error>

#include "editing/editor.h"
#include "editing/pack_view.h"
#include "ui/translation.h"

namespace quarrion {

namespace {

std::optional<QKeySequence::StandardKey> QtStandardKey(StandardKey key) {
  switch (key) {
    case StandardKey::None: return std::nullopt;
    case StandardKey::Open: return QKeySequence::Open;
    case StandardKey::Save: return QKeySequence::Save;
    case StandardKey::SaveAs: return QKeySequence::SaveAs;
    case StandardKey::Undo: return QKeySequence::Undo;
    case StandardKey::Quit: return QKeySequence::Quit;
    case StandardKey::HelpContents: return QKeySequence::HelpContents;
    case StandardKey::Cut: return QKeySequence::Cut;
    case StandardKey::Copy: return QKeySequence::Copy;
    case StandardKey::Paste: return QKeySequence::Paste;
    case StandardKey::Delete: return QKeySequence::Delete;
    case StandardKey::SelectAll: return QKeySequence::SelectAll;
  }
  // Reached only by a value not listed above. Without a default label, a compiler can warn when a
  // new enumerator has no case.
  return std::nullopt;
}

}  // namespace

std::string PlatformDefaultKeys(const Command& command) {
  if (const auto standard = QtStandardKey(command.shortcut.standard)) {
    std::string keys;
    // A platform may bind several keys to one standard key. Those that CanonicalKey cannot read
    // are left out and the rest joined, so readable bindings A and B give "A, B".
    for (const QKeySequence& key : QKeySequence::keyBindings(*standard)) {
      const auto canonical = CanonicalKey(key.toString(QKeySequence::PortableText).toStdString());
      if (canonical) keys += (keys.empty() ? "" : ", ") + *canonical;
    }
    if (!keys.empty()) return keys;
  }
  return TableKeys(command);
}

CommandActions::CommandActions(const Editor& editor, QMainWindow* window, std::function<void(const Command&)> run)
    : QObject(window), editor_(editor) {
  QMenu* menu = nullptr;
  std::string_view title;
  for (const Command& c : Commands()) {
    auto* action = new QAction(Translated("Menu", c.label), window);
    action->setCheckable(c.checked != nullptr);
    action->setData(c.number);
    // The address of the table's entry is the map's key and is also held by the lambda, so the
    // table must outlive the actions and its entries must not move.
    const Command* command = &c;
    connect(action, &QAction::triggered, this, [run, command] { run(*command); });
    actions_[command] = action;
    if (c.menu.empty()) {
      window->addAction(action);  // no menu item: its shortcut still works in the window
      continue;
    }
    // A menu begins where the name differs from the last one, so a menu's commands must stand
    // together in the table: File, Edit, File would make two File menus. Commands without a menu
    // do not end the current one.
    if (!menu || c.menu != title) {
      title = c.menu;
      menu = window->menuBar()->addMenu(MenuTitle(title));
    }
    if (c.separatorBefore) menu->addSeparator();
    menu->addAction(action);
    // The level files read or written lately, after the saves.
    if (c.number == command::kSaveToPack)
      recent_ = menu->addMenu(QCoreApplication::translate("Menu", "Recent &Levels"));
  }
  Refresh();
}

QString CommandActions::ShownText(const Command& c) const {
  // Undo and Redo name the step they act on, in the user's language.
  if (c.number == command::kUndo) return UndoRedoText(true, UndoStepName(editor_));
  if (c.number == command::kRedo) return UndoRedoText(false, RedoStepName(editor_));
  if (c.text) return Translated("Menu", TextOf(c, editor_));
  return Translated("Menu", c.label);
}

QAction* CommandActions::action(int number) const {
  const Command* c = FindCommand(number);
  // An unknown number ends like a command without an action: at end(), and so with null.
  const auto it = c ? actions_.find(c) : actions_.end();
  return it == actions_.end() ? nullptr : it->second;
}

QAction* CommandActions::action(std::string_view name) const {
  const Command* c = FindCommand(name);
  const auto it = c ? actions_.find(c) : actions_.end();
  return it == actions_.end() ? nullptr : it->second;
}

void CommandActions::Refresh() {
  for (const auto& [c, action] : actions_) {
    const QString text = ShownText(*c);
    if (action->text() != text) action->setText(text);
    const bool enabled = IsEnabled(*c, editor_);
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
    // Qt flips a checkable action before it sends triggered; this sets the mark back to what the
    // editor says. setChecked sends toggled but not triggered, so no command runs from here.
    if (action->isCheckable() && action->isChecked() != IsChecked(*c, editor_)) action->setChecked(IsChecked(*c, editor_));
  }
}

std::vector<std::string> CommandActions::UseShortcuts(const std::map<std::string, std::string>& settings) {
  ShortcutsInForce inForce = ResolveShortcuts(settings, PlatformDefaultKeys);
  shortcuts_ = std::move(inForce.keys);
  // Commands without keys get an empty list too, which takes away a shortcut left from an earlier
  // call.
  for (const auto& [c, action] : actions_) {
    QList<QKeySequence> keys;
    if (const auto it = shortcuts_.find(c->name); it != shortcuts_.end())
      for (const std::string& key : it->second) {
        const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText);
        if (!sequence.isEmpty()) keys << sequence;
      }
    action->setShortcuts(keys);
  }
  return std::move(inForce.notes);
}

QString CommandActions::KeysOf(const Command& command) const {
  const auto it = shortcuts_.find(command.name);
  if (it == shortcuts_.end()) return {};
  QStringList keys;
  for (const std::string& key : it->second)
    keys << QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText).toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral(", "));
}

std::map<std::string, std::string> ReadShortcutSettings(const std::filesystem::path& file) {
  std::map<std::string, std::string> entries;
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return entries;
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  settings.beginGroup(QStringLiteral("Shortcuts"));
  for (const QString& name : settings.childKeys()) {
    // "redo=Ctrl+Shift+Z, Ctrl+Y" is a list to QSettings.
    const QVariant value = settings.value(name);
    // toString() on a list of several strings gives an empty one, which would lose the keys.
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                   : value.toString();
    entries[name.toStdString()] = text.toStdString();
  }
  return entries;
}

}  // namespace quarrion
