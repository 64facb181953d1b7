#pragma once
// The Try window: while a level is tried (Mode > Try Level) it lists what
// each click on the copy did, the messages sent and the problems met, newest
// last. It follows the core's tried copy; the level itself it never reads.

#include <QWidget>

class QLabel;
class QListWidget;

namespace quarrion {

struct Editor;

class TryPanel : public QWidget {
  Q_OBJECT
 public:
  TryPanel(Editor& editor, QWidget* owner);

  // Shown while trying, hidden otherwise; the list shows the copy's lines.
  void Follow();
  QListWidget* list() const { return list_; }

 private:
  Editor& editor_;
  QLabel* hint_ = nullptr;
  QListWidget* list_ = nullptr;
  const void* shown_ = nullptr;  // the copy whose lines the list holds
};

}  // namespace quarrion
