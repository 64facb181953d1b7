#include "ui/problems_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <algorithm>
#include <QFrame>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "editing/editor.h"
#include "editing/viewport.h"
#include "editing/property_dialogs.h"
#include "model/level_document.h"
#include "ui/function_editor_dialog.h"
#include "ui/qt_tool_window.h"
#include "ui/tool_dock.h"

namespace quarrion {

namespace {

// A burst of changes (a drag, a run of typing) is checked once, after it.
constexpr int kQuietMs = 150;

QString Shown(const LevelProblem& p) {
  QString text = QString::fromStdString(ProblemText(p));
  if (p.line > 0) text = QStringLiteral("line %1: ").arg(p.line) + text;
  return text;
}

}  // namespace

ProblemsWindow::ProblemsWindow(Editor& editor, QWidget* owner, QWidget* view, std::function<void()> changed)
    : QWidget(owner, Qt::Tool), editor_(editor), view_(view), changed_(std::move(changed)) {
  setWindowTitle(QStringLiteral("Problems"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(QStringLiteral("Problems"));
  list_->setMinimumSize(560, 220);
  layout->addWidget(list_);
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Activate(list_->row(item)); });
  // A right click reaches the list's viewport, the Menu key the list itself.
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);

  // The frame lies over the map view without taking its clicks.
  frame_ = new QFrame(view_);
  frame_->setFrameShape(QFrame::Box);
  frame_->setLineWidth(2);
  frame_->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(255, 220, 0); background: transparent; }"));
  frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame_->hide();

  recheck_ = new QTimer(this);
  recheck_->setSingleShot(true);
  recheck_->setInterval(kQuietMs);
  connect(recheck_, &QTimer::timeout, this, [this] {
    if (isVisible()) Check();
  });
  unframe_ = new QTimer(this);
  unframe_->setSingleShot(true);
  unframe_->setInterval(kFrameMs);
  connect(unframe_, &QTimer::timeout, frame_, &QWidget::hide);
}

void ProblemsWindow::Open() {
  Check();
  // It is shown in its dock; floating, it starts centred on the screen.
  QWidget* shown = DockOf(this) ? static_cast<QWidget*>(DockOf(this)) : this;
  if (!shown->isVisible()) {
    shown->adjustSize();
    if (shown->isWindow()) CentreOnScreen(shown);
  }
  const bool first = !shown->isVisible();
  shown->show();
  if (ToolDock* dock = DockOf(this); dock && first) dock->StartApart();
  shown->raise();
  // The keyboard goes to the list, where Return on a problem shows it.
  activateWindow();
  list_->setFocus();
}

void ProblemsWindow::LevelChanged() {
  if (isVisible()) recheck_->start();
}

void ProblemsWindow::Check() {
  std::vector<LevelProblem> found = CheckLevel(editor_.document, editor_.images);
  const bool same = found.size() == problems_.size() &&
                    std::equal(found.begin(), found.end(), problems_.begin(), [](const auto& a, const auto& b) {
                      return ProblemText(a) == ProblemText(b) && a.cells == b.cells;
                    });
  problems_ = std::move(found);
  // An unchanged list keeps its selection and scroll position. Without
  // problems it holds the one line that says so.
  const int rows = problems_.empty() ? 1 : static_cast<int>(problems_.size());
  if (same && list_->count() == rows) return;
  list_->clear();
  const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
  const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (const LevelProblem& p : problems_) {
    auto* item = new QListWidgetItem(p.severity == ProblemSeverity::Error ? error : warning, Shown(p), list_);
    item->setToolTip(p.severity == ProblemSeverity::Error ? QStringLiteral("Error") : QStringLiteral("Warning"));
  }
  if (problems_.empty()) {
    auto* none = new QListWidgetItem(QStringLiteral("No problems found."), list_);
    none->setFlags(Qt::ItemIsEnabled);
  }
}

void ProblemsWindow::Activate(int row) {
  if (row < 0 || row >= static_cast<int>(problems_.size())) return;
  const LevelProblem problem = problems_[static_cast<std::size_t>(row)];
  if (problem.cell() >= 0) {
    ScrollToCell(editor_, problem.cell());
    FrameCell(problem.cell());
    changed_();
    return;
  }
  EditFunction(problem.function);
}

void ProblemsWindow::OpenProperties(int row) {
  if (row < 0 || row >= static_cast<int>(problems_.size())) return;
  const LevelProblem problem = problems_[static_cast<std::size_t>(row)];
  if (problem.cell() >= 0) {
    if (openProperties_) openProperties_(problem.cell(), problem.kind);
    return;
  }
  EditFunction(problem.function);
}

void ProblemsWindow::EditFunction(int position) {
  if (position < 0 || position >= editor_.document.functions().count()) return;
  FunctionEditorDialog dialog(editor_, editor_.document.functions().at(position), this);
  dialog.exec();
  StoreEditedFunction(editor_, position, dialog.record());
  changed_();
  Check();
}

bool ProblemsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && (watched == list_ || watched == list_->viewport())) {
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    // From the keyboard it is about the current problem, from the mouse about the one under the pointer.
    int row = list_->currentRow();
    if (menu->reason() != QContextMenuEvent::Keyboard)
      row = watched == list_->viewport() ? list_->row(list_->itemAt(menu->pos())) : -1;
    if (row >= 0) list_->setCurrentRow(row);
    OpenProperties(row);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ProblemsWindow::FrameCell(int cell) {
  const int column = CellX(cell) - editor_.view.x;
  const int row = CellY(cell) - editor_.view.y;
  frame_->setGeometry(column * kCellPixels, row * kCellPixels, kCellPixels, kCellPixels);
  frame_->show();
  frame_->raise();
  unframe_->start();
}

}  // namespace quarrion
