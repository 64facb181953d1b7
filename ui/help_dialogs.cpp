#include "ui/help_dialogs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QCoreApplication>

#include "ui/translation.h"

namespace quarrion {

namespace {

// A Close button that is the default: Return and Escape both close.
QDialogButtonBox* CloseButton(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setDefault(true);
  close->setAccessibleName(QCoreApplication::translate("Menu", "Close"));
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

KeyboardShortcutsDialog::KeyboardShortcutsDialog(const std::vector<HelpEntry>& commandShortcuts, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(CommandText("&Keyboard Shortcuts"));
  std::vector<HelpEntry> rows = commandShortcuts;
  const std::vector<HelpEntry>& rest = MouseAndKeyHelp();
  rows.insert(rows.end(), rest.begin(), rest.end());

  table_ = new QTableWidget(static_cast<int>(rows.size()), 3, this);
  table_->setAccessibleName(CommandText("&Keyboard Shortcuts"));
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("Menu", "Where"),
                                     QCoreApplication::translate("Menu", "Keys"),
                                     QCoreApplication::translate("Menu", "Action")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const HelpEntry& row = rows[static_cast<std::size_t>(r)];
    // The keys of a command are as the settings name them; a mouse action's are words.
    const bool command = r < static_cast<int>(commandShortcuts.size());
    const QString keys = command ? QString::fromStdString(row.keys) : CommandText(row.keys);
    const QString cells[] = {CommandText(row.where), keys, CommandText(row.action)};
    for (int c = 0; c < 3; ++c) table_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(CloseButton(this));
  table_->setFocus();
  // Wide enough for every row without a horizontal scroll bar, where the screen allows.
  int width = 2 * table_->frameWidth() + 24;
  for (int c = 0; c < 3; ++c) width += table_->columnWidth(c);
  resize(std::min(width, 1100), 520);
}

AboutDialog::AboutDialog(const AboutFacts& facts, QWidget* parent) : QDialog(parent) {
  setWindowTitle(CommandText("&About Quarrion"));
  auto* layout = new QVBoxLayout(this);
  for (const std::string& line : AboutLines(facts)) {
    auto* label = new QLabel(TranslatedMessage(line), this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  layout->addWidget(CloseButton(this));
}

}  // namespace quarrion
