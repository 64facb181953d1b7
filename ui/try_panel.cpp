/*
 * Shows a tried level's lines in a list that is brought up to date step by step. Follow compares
 * the current copy with the one last shown, empties the list when they differ, then appends the
 * lines it lacks; the window is visible just while a copy exists.
 */
#include "ui/try_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "editing/editor.h"
#include "editing/try_level.h"
#include "editing/try_mode.h"

namespace quarrion {

TryPanel::TryPanel(Editor& editor, QWidget* owner) : QWidget(owner, Qt::Tool), editor_(editor) {
  setWindowTitle(tr("Try"));
  auto* layout = new QVBoxLayout(this);
  hint_ = new QLabel(tr("Click a switch on the map to run its function on a copy of the level. "
                        "Escape or F5 leaves, and the level is as it was."),
                     this);
  hint_->setWordWrap(true);
  layout->addWidget(hint_);
  list_ = new QListWidget(this);
  list_->setAccessibleName(tr("Try results"));
  hint_->setBuddy(list_);
  list_->setUniformItemSizes(true);
  list_->setMinimumSize(420, 200);
  layout->addWidget(list_);
}

void TryPanel::Follow() {
  const TryLevel* trying = TryCopy(editor_.modes);
  if (!trying) {
    // Forgotten here, so that a later copy which happens to get the same address still counts as
    // new.
    shown_ = nullptr;
    list_->clear();
    if (isVisible()) hide();
    return;
  }
  if (shown_ != trying) {
    list_->clear();
    shown_ = trying;
  }
  const std::vector<TryLine>& lines = trying->lines();
  const int before = list_->count();
  for (std::size_t i = static_cast<std::size_t>(before); i < lines.size(); ++i) {
    const TryLine& line = lines[i];
    // What a click hit starts a group; the rest stands under it.
    const bool head = line.kind == TryLine::Kind::Click || line.kind == TryLine::Kind::Note;
    auto* item = new QListWidgetItem(QString::fromStdString(head ? line.text : "    " + line.text), list_);
    if (line.kind == TryLine::Kind::Problem) item->setForeground(QColor(200, 0, 0));
    if (head) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
    }
  }
  if (list_->count() > before) list_->scrollToBottom();
  if (!isVisible()) show();
}

}  // namespace quarrion
