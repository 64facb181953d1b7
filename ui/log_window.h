#pragma once
// The log window (IDD_LOG): the editor's log in list 10087, with "Clear" and
// "Hide". It follows the core's log through Log::OnChange.

#include <QWidget>
#include <functional>

#include "ui/qt_dialog_builder.h"

class QListWidget;

namespace quarrion {

struct Editor;

class LogWindow : public QWidget {
  Q_OBJECT
 public:
  // changed runs after a button's core call (Hide unchecks the main menu's "Log Window").
  LogWindow(Editor& editor, QWidget* owner, std::function<void()> changed);
  ~LogWindow() override;

  QListWidget* list() const;
  const BuiltDialog& controls() const { return built_; }
  // Shows the log's lines: appends what is new, or starts again after a Clear.
  void Sync();

 private:
  Editor& editor_;
  BuiltDialog built_;
  std::function<void()> changed_;
};

}  // namespace quarrion
