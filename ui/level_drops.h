#pragma once
// Level files dropped on the main window, from a file manager or the desktop.

#include <QList>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <vector>

class QWidget;

namespace quarrion {

struct Editor;

// The files of a drop in the order they are handed to the editor: the first
// local file whose name ends in ".lua" (in any case) first, then every other
// local file; none when the drop holds no such level file, and then the drop
// is refused.
std::vector<std::filesystem::path> DroppedLevels(const QList<QUrl>& urls);

// The window takes drops of level files: once the drop has ended, the files
// are handed to the editor (editing/handed_levels.h), so the question about
// unsaved work comes first, and then `changed` runs.
void AcceptLevelDrops(QWidget* window, Editor& editor, std::function<void()> changed);

}  // namespace quarrion
