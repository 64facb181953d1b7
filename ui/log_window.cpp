#include "ui/log_window.h"

#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>

#include "editing/commands.h"
#include "editing/editor.h"
#include "ui/qt_tool_window.h"

namespace quarrion {

LogWindow::LogWindow(Editor& editor, QWidget* owner, std::function<void()> changed)
    : QWidget(owner), editor_(editor), changed_(std::move(changed)) {
  const DialogTemplate dialog = RequireTemplate("IDD_LOG");
  MakeToolWindow(this, dialog);
  built_ = BuildDialog(dialog, this);
  setFixedSize(built_.client->size());
  for (int number : {command::kLogClearButton, command::kLogHideButton})
    if (auto* button = built_.control<QPushButton>(number))
      connect(button, &QPushButton::clicked, this, [this, number] {
        LogWindowCommand(editor_, number);
        changed_();
      });
  // Every line of the log is one line of text: with one height for all, a
  // new line does not make the list measure all the lines before it again.
  if (QListWidget* view = list()) view->setUniformItemSizes(true);
  editor_.log.OnChange([this] { Sync(); });
  Sync();
  CentreOnScreen(this);
}

LogWindow::~LogWindow() { editor_.log.OnChange(nullptr); }

QListWidget* LogWindow::list() const { return built_.Named<QListWidget>("Log"); }

void LogWindow::Sync() {
  QListWidget* view = list();
  if (!view) return;
  const auto& lines = editor_.log.lines();
  // The log only grows or is emptied, and tells us after each change: a list
  // longer than the log means it was cleared.
  if (view->count() > lines.count()) view->clear();
  // New lines show as they come, unless the user has scrolled up to read older ones.
  QScrollBar* bar = view->verticalScrollBar();
  const bool following = !bar || bar->value() >= bar->maximum();
  const int before = view->count();
  for (int i = view->count(); i < lines.count(); ++i) view->addItem(QString::fromStdString(lines.at(i)));
  if (following && view->count() > before) view->scrollToBottom();
}

}  // namespace quarrion
