#include "ui/export_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/editor.h"
#include "editing/level_export.h"

namespace quarrion {

namespace {

QString PathText(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

std::filesystem::path PathOf(const QListWidgetItem* item) {
  return std::filesystem::path(QFile::encodeName(item->data(Qt::UserRole).toString()).toStdString());
}

}  // namespace

ExportLevelDialog::ExportLevelDialog(Editor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), directory_(ExportTemplatesDirectory(editor.places)) {
  setWindowTitle(tr("Export Level"));
  auto* layout = new QVBoxLayout(this);

  auto* label = new QLabel(directory_.empty() ? tr("Export &templates:")
                                              : tr("Export &templates in %1:").arg(PathText(directory_)),
                           this);
  label->setWordWrap(true);
  layout->addWidget(label);
  list_ = new QListWidget(this);
  list_->setAccessibleName(tr("Export templates"));
  label->setBuddy(list_);
  layout->addWidget(list_);
  empty_ = new QLabel(tr("No export template there yet: put one there, or choose another."), this);
  empty_->setWordWrap(true);
  layout->addWidget(empty_);
  auto* note = new QLabel(tr("The export is written beside the level's file, with the template's extension."), this);
  note->setWordWrap(true);
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(this);
  other_ = buttons->addButton(tr("&Other Template..."), QDialogButtonBox::ActionRole);
  export_ = buttons->addButton(tr("&Export"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setAccessibleName(tr("Cancel"));
  export_->setDefault(true);
  layout->addWidget(buttons);

  for (const auto& file : ListExportTemplates(directory_)) AddTemplate(file);
  empty_->setVisible(list_->count() == 0);
  if (list_->count() > 0) list_->setCurrentRow(0);
  export_->setEnabled(list_->currentItem() != nullptr);

  connect(list_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* current) { export_->setEnabled(current != nullptr); });
  connect(list_, &QListWidget::itemActivated, this, [this] { Export(); });
  connect(other_, &QPushButton::clicked, this, [this] { ChooseOther(); });
  connect(export_, &QPushButton::clicked, this, [this] { Export(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  list_->setFocus();
  resize(460, 320);
}

void ExportLevelDialog::AddTemplate(const std::filesystem::path& file) {
  // A template from elsewhere is shown with its directory.
  const bool here = !directory_.empty() && file.parent_path() == directory_;
  auto* item = new QListWidgetItem(PathText(here ? file.filename() : file), list_);
  item->setData(Qt::UserRole, PathText(file));
}

void ExportLevelDialog::ChooseOther() {
  const auto chosen = editor_.desktop.AskOpenFile("Export Templates", "*", directory_);
  if (!chosen) return;
  for (int row = 0; row < list_->count(); ++row)
    if (PathOf(list_->item(row)) == *chosen) return list_->setCurrentRow(row);
  AddTemplate(*chosen);
  empty_->hide();
  list_->setCurrentRow(list_->count() - 1);
}

void ExportLevelDialog::Export() {
  const QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  // A failure has been logged and shown; the dialog stays for another choice.
  const bool written = ExportLevel(editor_, PathOf(item)).has_value();
  editor_.desktop.RefreshControls();
  if (written) accept();
}

}  // namespace quarrion
