#pragma once
// The Problems window: the level check's problems, errors first, each with
// the icon of its kind. It checks the level again shortly after the level
// changed, while it is shown; a double click shows the problem's cell in the
// map view, framed for two seconds, or opens the function editor of the
// problem's function. A right click or the Menu key on a problem opens what
// a right click on its cell opens: the property dialog of the problem's
// object (for a function, its function editor).

#include <QWidget>
#include <functional>
#include <vector>

#include "editing/commands.h"
#include "editing/level_check.h"

class QFrame;
class QListWidget;
class QListWidgetItem;
class QTimer;

namespace quarrion {

struct Editor;

// Window > Check Level.
constexpr int kCheckLevelCommand = command::kCheckLevel;

class ProblemsWindow : public QWidget {
  Q_OBJECT
 public:
  // view: the map view the cells are framed in; changed runs after the view
  // moved or a function was edited.
  ProblemsWindow(Editor& editor, QWidget* owner, QWidget* view, std::function<void()> changed);

  QListWidget* list() const { return list_; }
  QFrame* cellFrame() const { return frame_; }
  const std::vector<LevelProblem>& problems() const { return problems_; }
  // Shows the window with the level checked now.
  void Open();
  // The level may have changed: while shown, it is checked again once things are quiet.
  void LevelChanged();
  // Checks the level and shows what was found.
  void Check();
  // The double click on a problem of the list.
  void Activate(int row);
  // A right click or the Menu key on a problem of the list.
  void OpenProperties(int row);
  // Who opens the property dialog of a cell's object in one layer.
  void OnOpenProperties(std::function<void(int cell, ObjectKind kind)> handler) { openProperties_ = std::move(handler); }

  static constexpr int kFrameMs = 2000;

 private:
  void FrameCell(int cell);
  void EditFunction(int position);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Editor& editor_;
  QWidget* view_;
  std::function<void()> changed_;
  std::function<void(int, ObjectKind)> openProperties_;
  QListWidget* list_ = nullptr;
  QFrame* frame_ = nullptr;
  QTimer* recheck_ = nullptr;
  QTimer* unframe_ = nullptr;
  std::vector<LevelProblem> problems_;
};

}  // namespace quarrion
