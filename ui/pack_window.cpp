/*
 * Shows the pack held in editor_.packView as a list and turns buttons, keys, drops and edits into
 * calls on the core. Moving, removing and editing a par time keep one order: the core call, then
 * changed_, then a selection by number, because Rebuild makes the rows anew and no item pointer
 * outlives it. Refresh compares the pack with the copy kept at the last Rebuild and fills the list
 * again only when they differ. Entry numbers start at 1, with 0 for none, while the tree's rows
 * start at 0. Build has to run before a control is touched; Open, showEvent and the header's
 * accessors see to that.
 */
#include "ui/pack_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editing/editor.h"
#include "editing/pack_view.h"
#include "ui/qt_font.h"
#include "ui/tool_dock.h"

namespace quarrion {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Only the par time is edited in place.
class ParTimeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Rebuild marks whole rows as editable, since Qt keeps that flag per item and not per column. A
  // null editor here is what keeps the other columns from opening one.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return index.column() == PackWindow::kParTime ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
  }
};

// The list of entries. A drop within it is a move of the core's entry; Qt
// moves no item itself, the list is made again from the index written.
class EntryList : public QTreeWidget {
 public:
  explicit EntryList(QWidget* parent) : QTreeWidget(parent) {}
  std::function<void(QPoint at)> drop;

 protected:
  void dropEvent(QDropEvent* event) override {
    // The drag must not end as a move: the view would then remove the dragged row on its own,
    // beside the change made through drop.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (drop) drop(event->position().toPoint());
  }

  void keyPressEvent(QKeyEvent* event) override {
    // Plain Qt would edit the current column, where the delegate may give no editor; F2 goes to
    // the par time whatever column is current. While a field is already open the key takes the
    // normal path.
    if (event->key() == Qt::Key_F2 && currentItem() && state() != EditingState) {
      editItem(currentItem(), PackWindow::kParTime);
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }
};

}  // namespace

PackWindow::PackWindow(Editor& editor, QWidget* owner, std::function<void()> changed)
    : QWidget(owner), editor_(editor), changed_(std::move(changed)) {
  setWindowTitle(tr("Level Pack"));
  setFont(DialogFont());
  // While the keyboard is here, Edit > Undo and Redo are the pack's. A menu
  // that opens leaves the keyboard where it was.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // A null widget means that the application has lost the keyboard; the flag then stays as it
    // was, as it does for a popup.
    if (!now || now->window()->windowType() == Qt::Popup) return;
    const bool inside = now == this || isAncestorOf(now);
    // Only a crossing of the window's border counts: a step from the list to a button inside it
    // runs no changed_.
    if (inside == editor_.packView.focused) return;
    editor_.packView.focused = inside;
    changed_();
  });
}

// The window's controls are made when it is first shown or asked for: most
// runs of the editor never open it.
void PackWindow::Build() {
  // entries_ doubles as the mark that the controls exist, so repeated calls cost nothing and
  // connect nothing twice.
  if (entries_) return;
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* packLabel = new QLabel(tr("&Pack:"), this);
  packs_ = new QComboBox(this);
  packs_->setAccessibleName(tr("Pack"));
  packs_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  packLabel->setBuddy(packs_);
  top->addWidget(packLabel);
  top->addWidget(packs_, 1);
  layout->addLayout(top);

  auto* list = new EntryList(this);
  entries_ = list;
  entries_->setAccessibleName(tr("Pack entries"));
  entries_->setColumnCount(kColumns);
  entries_->setHeaderLabels({tr("Picture"), tr("Map Name"), tr("Author"), tr("Par Time"), tr("File")});
  entries_->setRootIsDecorated(false);
  entries_->setUniformRowHeights(true);
  entries_->setIconSize(QSize(60, 39));
  entries_->setItemDelegate(new ParTimeDelegate(entries_));
  entries_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  entries_->setSelectionMode(QAbstractItemView::SingleSelection);
  entries_->setDragDropMode(QAbstractItemView::InternalMove);
  entries_->setMinimumSize(520, 240);
  // The point is in the viewport's coordinates, which DropAt hands to indexAt and visualRect
  // unchanged.
  list->drop = [this](QPoint at) { DropAt(at); };
  layout->addWidget(entries_, 1);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  layout->addWidget(note_);

  auto* buttons = new QHBoxLayout;
  open_ = new QPushButton(tr("&Open"), this);
  up_ = new QPushButton(tr("Move &Up"), this);
  down_ = new QPushButton(tr("Move &Down"), this);
  remove_ = new QPushButton(tr("&Remove from Pack"), this);
  open_->setToolTip(tr("Opens the entry's level (Return or a double click)"));
  up_->setToolTip(tr("Moves the entry up in the pack (Alt+Up)"));
  down_->setToolTip(tr("Moves the entry down in the pack (Alt+Down)"));
  remove_->setToolTip(tr("Takes the entry out of the pack; the level file stays (Delete)"));
  for (QPushButton* b : {open_, up_, down_, remove_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);

  auto shortcut = [this](QKeySequence keys, auto run) {
    auto* s = new QShortcut(keys, this);
    // The keys work only while the keyboard is in this window or a child of it, so Delete pressed
    // elsewhere removes no pack entry.
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, run);
  };
  auto moveBy = [this](int by) {
    const int n = CurrentEntry();
    // A step past either end is dropped. With 3 rows, entry 3 moved by 1 gives 4, above the size,
    // and entry 1 moved by -1 gives 0, below 1; neither reaches Move.
    if (n > 0 && n + by >= 1 && n + by <= static_cast<int>(editor_.packView.rows.size())) Move(n, n + by);
  };
  auto removeEntry = [this] {
    const int n = CurrentEntry();
    // changed_ runs even when nothing was removed, but the selection is then left alone.
    if (n == 0 || !RemovePackEntry(editor_, n)) return changed_();
    changed_();
    // The entry that slid into the gap is selected, or the new last one. Removing entry 3 of 3
    // gives min(3, 2) = 2; removing the only entry gives 0, which SelectEntry ignores.
    SelectEntry(std::min(n, static_cast<int>(editor_.packView.rows.size())));
  };
  auto open = [this] {
    if (const int n = CurrentEntry()) OpenPackEntry(editor_, n);
    changed_();
  };
  connect(up_, &QPushButton::clicked, this, [moveBy] { moveBy(-1); });
  connect(down_, &QPushButton::clicked, this, [moveBy] { moveBy(1); });
  connect(remove_, &QPushButton::clicked, this, removeEntry);
  connect(open_, &QPushButton::clicked, this, open);
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Up), [moveBy] { moveBy(-1); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Down), [moveBy] { moveBy(1); });
  shortcut(QKeySequence(Qt::Key_Delete), removeEntry);
  // The signal's item and column are not used: open acts on the current entry, as the button does.
  connect(entries_, &QTreeWidget::itemActivated, this, open);
  connect(entries_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // Filling the rows in Rebuild raises this signal too. Without the test each fill would send
    // the par times back to the core as if they had been typed.
    if (rebuilding_ || column != kParTime) return;
    // The number and the text are copied now, since the item may be deleted by a rebuild before
    // the timer runs.
    const int n = entries_->indexOfTopLevelItem(item) + 1;
    const std::string text = item->text(kParTime).toStdString();
    // After the field has closed: the list is made again from the index written.
    QTimer::singleShot(0, this, [this, n, text] {
      SetPackEntryParTime(editor_, n, text);
      changed_();
      SelectEntry(n);
    });
  });
  // activated comes from the user's choice only, not from the setCurrentIndex in Rebuild, so
  // filling the box loads no pack. The row's data holds the full path; its text is just the file
  // name.
  connect(packs_, &QComboBox::activated, this, [this](int row) {
    ShowPack(editor_, packs_->itemData(row).toString().toStdString());
    changed_();
  });

  watcher_ = new QFileSystemWatcher(this);
  auto reread = [this] {
    ReadPackAgain(editor_);
    changed_();
  };
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, reread);
  // A pack index may have come or gone: the Pack list is made again.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this, reread] {
    // Clearing the flag gets Refresh past its comparison, which would otherwise stop at an
    // unchanged pack and leave the box with the old set of indexes.
    shownOnce_ = false;
    reread();
  });
}

void PackWindow::Open() {
  Build();
  // A pack already shown is kept. Otherwise the level's own pack is taken first, then the first
  // index found in the pack directory.
  if (editor_.packView.index.empty()) {
    std::filesystem::path index = editor_.files.pack;
    if (index.empty()) {
      const auto found = PackIndexesIn(PackListDirectory(editor_));
      if (!found.empty()) index = found.front();
    }
    // Noted as followed before Refresh runs, so that Refresh does not take the level's pack for a
    // new one and show it a second time.
    levelPack_ = editor_.files.pack;
    ShowPack(editor_, index);
  }
  // For a window already on screen this brings the rows up to date. For a hidden one it stops
  // after following the level's pack, and showEvent calls it again.
  Refresh();
  // Inside a dock it is the dock that must be shown, placed and raised; without one the widget
  // stands for itself.
  QWidget* shown = DockOf(this) ? static_cast<QWidget*>(DockOf(this)) : this;
  if (!shown->isVisible()) {
    // Floating, it starts at the first free place from the screen's top left.
    shown->adjustSize();
    if (shown->isWindow() && shown->screen()) shown->move(shown->screen()->availableGeometry().topLeft());
    shown->show();
    if (ToolDock* dock = DockOf(this)) dock->StartApart();
  }
  shown->raise();
  window()->activateWindow();
  entries_->setFocus(Qt::OtherFocusReason);
  if (!entries_->currentItem() && entries_->topLevelItemCount() > 0) SelectEntry(1);
}

void PackWindow::Refresh() {
  // Changes to the controls during Rebuild may lead back here; a second fill inside the first
  // would clear rows still being made.
  if (rebuilding_) return;
  // The pack of the level read or saved last, when that is another one.
  if (editor_.files.pack != levelPack_) {
    // Stored before the comparison with the shown pack, so each change of the level's pack is
    // followed once. A pack the user then picks from the box stays until the level's pack changes
    // again. A level without a pack leaves the shown one in place.
    levelPack_ = editor_.files.pack;
    if (!levelPack_.empty() && levelPack_ != editor_.packView.index) ShowPack(editor_, levelPack_);
  }
  // Also guards entries_ below, which is null until Build has run: showEvent builds before it
  // calls here.
  if (!isVisible()) return;
  const PackView& pack = editor_.packView;
  if (shownOnce_ && pack.index == shownIndex_ && pack.text == shownText_ &&
      entries_->topLevelItemCount() == static_cast<int>(pack.rows.size()))
    return;
  Rebuild();
}

void PackWindow::showEvent(QShowEvent* event) {
  Build();
  QWidget::showEvent(event);
  Refresh();
}

void PackWindow::Rebuild() {
  rebuilding_ = true;
  const PackView& pack = editor_.packView;
  // Read before entries_->clear(), which deletes the items and the current one with them.
  const int current = CurrentEntry();
  shownOnce_ = true;
  // The copies that Refresh compares against; they must be taken from the same pack that fills the
  // rows below.
  shownIndex_ = pack.index;
  shownText_ = pack.text;

  packs_->clear();
  std::vector<std::filesystem::path> indexes = PackIndexesIn(PackListDirectory(editor_));
  // A pack from outside the listed directory is put first, or the box would have no row to stand
  // on for it.
  if (!pack.index.empty() && std::find(indexes.begin(), indexes.end(), pack.index) == indexes.end())
    indexes.insert(indexes.begin(), pack.index);
  for (const auto& index : indexes) {
    packs_->addItem(Q(index.filename().string()), Q(index.string()));
    if (index == pack.index) packs_->setCurrentIndex(packs_->count() - 1);
  }

  entries_->clear();
  const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
  for (const PackRow& row : pack.rows) {
    // Giving the tree as parent appends the item, so row k of the tree is pack.rows[k], and entry
    // k + 1 to the core.
    auto* item = new QTreeWidgetItem(entries_);
    item->setText(kMapName, Q(row.entry.name));
    item->setText(kAuthor, Q(row.entry.author));
    item->setText(kParTime, Q(row.entry.parTime));
    item->setText(kFile, Q(row.levelFile.filename().string()));
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    if (row.missing) {
      item->setText(kPicture, tr("missing"));
      for (int c = 0; c < kColumns; ++c) item->setForeground(c, grey);
      item->setToolTip(kFile, tr("The level file is not there"));
    } else if (!row.picture.empty()) {
      // A map picture may be a BMP under its .png name: its content decides.
      QImageReader reader(Q(row.picture.string()));
      reader.setDecideFormatFromContent(true);
      const QImage picture = reader.read();
      // A picture that cannot be read leaves the cell without an icon; the tooltip still names its
      // file.
      if (!picture.isNull()) item->setIcon(kPicture, QIcon(QPixmap::fromImage(picture)));
      item->setToolTip(kPicture, Q(row.picture.filename().string()));
    }
  }
  for (int c = 0; c < kColumns; ++c) entries_->resizeColumnToContents(c);
  // The first reason that applies wins: an error hides the two messages about an empty list.
  if (!pack.error.empty()) note_->setText(Q(pack.error));
  else if (pack.index.empty()) note_->setText(tr("No level pack in the levels directory."));
  else if (pack.rows.empty()) note_->setText(tr("The pack has no entries."));
  else note_->clear();
  note_->setVisible(!note_->text().isEmpty());
  rebuilding_ = false;
  // The old number is kept where it still fits and cut to the last row otherwise. An empty pack
  // gives 0 and selects nothing.
  if (current > 0) SelectEntry(std::min(current, static_cast<int>(pack.rows.size())));
  Watch();
}

// Sets the watcher to the shown index and its directory, or to nothing when there is no index. The
// directory is needed as well because an index that is replaced drops out of the file watch; the
// directory's signal then forces a rebuild, which ends here and adds the path again.
void PackWindow::Watch() {
  const PackView& pack = editor_.packView;
  const QStringList want = pack.index.empty()
                               ? QStringList()
                               : QStringList{Q(pack.index.string()), Q(pack.index.parent_path().string())};
  // A file replaced by a rename is no longer watched: it is watched again.
  QStringList watched = watcher_->files() + watcher_->directories();
  for (const QString& path : watched)
    if (!want.contains(path)) watcher_->removePath(path);
  for (const QString& path : want)
    if (!watched.contains(path)) watcher_->addPath(path);
}

void PackWindow::DropAt(QPoint at) {
  // The view selects one row at a time, so the current entry is taken as the one dragged. From
  // here to the call of Move rows count from 0.
  const int from = CurrentEntry() - 1;
  if (from < 0) return;
  // The entry goes before the row under the pointer, or after it in its lower half.
  const QModelIndex over = entries_->indexAt(at);
  int before = entries_->topLevelItemCount();
  if (over.isValid()) before = over.row() + (at.y() >= entries_->visualRect(over).center().y() ? 1 : 0);
  // Taking the entry out shifts the rows after it up by one. Row 0 dropped on the lower half of
  // row 2 gives before = 3 and to = 2, so Move(1, 3). Row 3 dropped on the upper half of row 1
  // needs no shift: to = 1, so Move(4, 2). A drop on either half of the entry's own row gives to
  // == from and does nothing.
  const int to = before > from ? before - 1 : before;
  if (to != from) Move(from + 1, to + 1);
}

void PackWindow::Move(int from, int to) {
  const bool moved = MovePackEntry(editor_, from, to);
  // Runs before the selection, which is by number and must land on the new order; a refused move
  // selects nothing.
  changed_();
  if (moved) SelectEntry(to);
}

int PackWindow::CurrentEntry() const {
  QTreeWidgetItem* item = entries_->currentItem();
  return item ? entries_->indexOfTopLevelItem(item) + 1 : 0;
}

void PackWindow::SelectEntry(int n) {
  // Callers rely on this: they pass 0 for an emptied pack, or a number the list may no longer
  // have.
  if (n < 1 || n > entries_->topLevelItemCount()) return;
  entries_->setCurrentItem(entries_->topLevelItem(n - 1));
}

}  // namespace quarrion
