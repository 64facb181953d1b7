#include "ui/level_drops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "editing/handed_levels.h"

namespace quarrion {

namespace {

class LevelDrops : public QObject {
 public:
  LevelDrops(QWidget* window, Editor& editor, std::function<void()> changed)
      : QObject(window), editor_(editor), changed_(std::move(changed)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
      return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    std::vector<std::filesystem::path> levels = DroppedLevels(drop->mimeData()->urls());
    if (levels.empty()) {
      drop->ignore();
      return true;
    }
    drop->acceptProposedAction();
    // Opened once the drop has ended: the question about unsaved work must
    // not keep the other program's drag waiting.
    if (type == QEvent::Drop)
      QTimer::singleShot(0, this, [this, levels = std::move(levels)] {
        OpenHandedLevels(editor_, levels);
        if (changed_) changed_();
      });
    return true;
  }

 private:
  Editor& editor_;
  std::function<void()> changed_;
};

}  // namespace

std::vector<std::filesystem::path> DroppedLevels(const QList<QUrl>& urls) {
  std::vector<std::filesystem::path> files;
  std::size_t level = 0;
  bool found = false;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QString name = url.toLocalFile();
    if (!found && name.endsWith(QStringLiteral(".lua"), Qt::CaseInsensitive)) {
      found = true;
      level = files.size();
    }
    files.emplace_back(QFile::encodeName(name).toStdString());
  }
  if (!found) return {};
  const auto first = files.begin() + static_cast<std::ptrdiff_t>(level);
  std::rotate(files.begin(), first, first + 1);
  return files;
}

void AcceptLevelDrops(QWidget* window, Editor& editor, std::function<void()> changed) {
  new LevelDrops(window, editor, std::move(changed));
}

}  // namespace quarrion
