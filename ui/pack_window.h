#pragma once
// The Level Pack window (Window > Level Pack), a dock like the other tool
// windows: the entries of one pack index in order, each with its map picture,
// map name, author, par time and level file ("missing", greyed, when the
// level file is not there). The "Pack" list above chooses another pack index
// of the levels directory. Return or a double click opens the entry's level;
// Move Up and Move Down (Alt+Up, Alt+Down) or a drag reorder the pack;
// Remove from Pack (Delete) takes an entry out; the par time is edited in
// place (F2, or a click on the selected entry's par time). The index file is
// watched: when another program changes it, it is read again.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace quarrion {

struct Editor;

class PackWindow : public QWidget {
  Q_OBJECT
 public:
  // The columns of the list.
  enum Column { kPicture, kMapName, kAuthor, kParTime, kFile, kColumns };

  // changed runs after each core call that may have changed what the main window shows.
  PackWindow(Editor& editor, QWidget* owner, std::function<void()> changed);

  QComboBox* packList() { return Built(packs_); }
  QTreeWidget* entries() { return Built(entries_); }
  QPushButton* moveUpButton() { return Built(up_); }
  QPushButton* moveDownButton() { return Built(down_); }
  QPushButton* removeButton() { return Built(remove_); }

  // Shows the window (its dock) with the level's pack, the keyboard in the list.
  void Open();
  // Follows the core: the level's pack when it has another, and the rows
  // (those once the window is shown: a hidden one lists them when it shows).
  void Refresh();
  // What a drop of the current entry at this point of the list's viewport does.
  void DropAt(QPoint at);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  template <typename W>
  W* Built(W* const& control) {
    Build();
    return control;
  }
  void Rebuild();
  void Watch();
  void Move(int from, int to);  // entries from 1
  int CurrentEntry() const;      // from 1, or 0
  void SelectEntry(int n);

  Editor& editor_;
  std::function<void()> changed_;
  QComboBox* packs_ = nullptr;
  QTreeWidget* entries_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* open_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  std::filesystem::path levelPack_;  // the level's pack when last followed
  std::filesystem::path shownIndex_;
  std::string shownText_;
  bool shownOnce_ = false;
  bool rebuilding_ = false;
};

}  // namespace quarrion
