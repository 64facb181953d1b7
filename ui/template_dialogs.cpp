#include "ui/template_dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editing/editor.h"
#include "editing/level_templates.h"
#include "ui/translation.h"

namespace quarrion {

namespace {

// The controls of IDD_SELECTTEMPLATE and IDD_ENTER by their names.
constexpr std::string_view kList = "Templates";
constexpr std::string_view kLoad = "Load";  // the chooser's
constexpr std::string_view kCancel = "Cancel";
constexpr std::string_view kName = "Name";  // the saver's, as OK and Delete
constexpr std::string_view kOk = "OK";
constexpr std::string_view kDelete = "Delete";

}  // namespace

TemplateDialog::TemplateDialog(Editor& editor, Kind kind, QWidget* parent, std::function<void()> done)
    : ButtonsOnlyDialog(parent), editor_(editor), kind_(kind), done_(std::move(done)) {
  const DialogTemplate dialog = RequireTemplate(kind == Kind::Chooser ? "IDD_SELECTTEMPLATE" : "IDD_ENTER");
  built_ = BuildDialog(dialog, this);
  setWindowTitle(Translated("Dialog", dialog.caption));

  auto* list = built_.Named<QListWidget>(kList);
  if (list)
    for (const std::string& name : ListTemplates(editor_.settings, editor_.files.directories)) list->addItem(QString::fromStdString(name));
  auto button = [this](std::string_view name) { return built_.Named<QPushButton>(name); };
  if (QPushButton* cancel = button(kCancel)) connect(cancel, &QPushButton::clicked, this, [this] { Finish(); });
  if (kind_ == Kind::Chooser) {
    if (QPushButton* load = button(kLoad)) {
      load->setDefault(true);
      connect(load, &QPushButton::clicked, this, [this] { Load(); });
    }
    if (list) connect(list, &QListWidget::itemDoubleClicked, this, [this] { Load(); });
    if (list) list->setFocus();
  } else {
    if (QPushButton* ok = button(kOk)) {
      ok->setDefault(true);
      connect(ok, &QPushButton::clicked, this, [this] {
        auto* name = built_.Named<QLineEdit>(kName);
        const QString text = name ? name->text() : QString();
        if (!text.isEmpty()) Save(text);
      });
    }
    if (QPushButton* remove = button(kDelete)) connect(remove, &QPushButton::clicked, this, [this] { Delete(); });
    if (list)
      connect(list, &QListWidget::itemDoubleClicked, this, [this] {
        const QString text = Selected();
        if (text.isEmpty()) return;
        Save(text);
      });
    if (QWidget* name = built_.Named(kName)) name->setFocus();
  }
}

QString TemplateDialog::Selected() const {
  auto* list = built_.Named<QListWidget>(kList);
  if (!list || !list->currentItem() || !list->currentItem()->isSelected()) return {};
  return list->currentItem()->text();
}

void TemplateDialog::Load() {
  const QString name = Selected();
  if (!name.isEmpty()) {
    LoadTemplate(editor_, name.toStdString());
    if (done_) done_();
  }
  Finish();  // whether or not anything was loaded
}

void TemplateDialog::Save(const QString& name) {
  SaveTemplate(editor_, name.toStdString());
  if (done_) done_();
  Finish();
}

void TemplateDialog::Delete() {
  const QString name = Selected();
  if (name.isEmpty()) return;
  std::string deleted;
  if (!DeleteTemplate(editor_, name.toStdString(), &deleted)) return;  // the entry stays: the file is still there
  auto* list = built_.Named<QListWidget>(kList);
  const QString file = QString::fromStdString(deleted);
  for (int i = 0; list && i < list->count(); ++i)
    if (list->item(i)->text().compare(file, Qt::CaseInsensitive) == 0) {
      delete list->takeItem(i);
      break;
    }
}

void TemplateDialog::Finish() { done(QDialog::Accepted); }

}  // namespace quarrion
