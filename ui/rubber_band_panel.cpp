#include "ui/rubber_band_panel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "editing/editor.h"
#include "editing/rubber_bands.h"

namespace quarrion {

namespace {

constexpr int kLabelList = 10084;
constexpr int kForceField = 10051;
constexpr int kSetButton = 10124;
constexpr int kRemoveSingleButton = 10113;
constexpr int kRemoveAllButton = 10114;

}  // namespace

RubberBandPanel::RubberBandPanel(Editor& editor, QWidget* parent, std::function<void()> changed)
    : QWidget(parent), editor_(editor), changed_(std::move(changed)) {
  auto* inner = new QWidget(this);
  built_ = BuildDialog(RequireTemplate("IDD_RUBBER"), inner);
  setAutoFillBackground(true);

  if (auto* list = built_.control<QListWidget>(kLabelList))
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      if (refreshing_) return;
      SelectBand(editor_, row);
      changed_();
    });
  if (auto* force = built_.control<QLineEdit>(kForceField))
    connect(force, &QLineEdit::textEdited, this, [this](const QString& text) { editor_.rubber.forceText = text.toStdString(); });
  auto bind = [this](int number, void (*command)(Editor&)) {
    if (auto* button = built_.control<QPushButton>(number))
      connect(button, &QPushButton::clicked, this, [this, command] {
        command(editor_);
        changed_();
      });
  };
  bind(kSetButton, SetBandForce);
  bind(kRemoveSingleButton, RemoveSelectedBand);
  bind(kRemoveAllButton, RemoveAllBands);
  Refresh();
}

void RubberBandPanel::Refresh() {
  refreshing_ = true;
  if (auto* list = built_.control<QListWidget>(kLabelList)) {
    const TextList& labels = editor_.document.bands().labels;
    bool same = list->count() == labels.count();
    for (int i = 0; same && i < labels.count(); ++i) same = list->item(i)->text().toStdString() == labels.at(i);
    if (!same) {
      list->clear();
      for (const std::string& label : labels.items()) list->addItem(QString::fromStdString(label));
    }
    const int selected = SelectedBand(editor_);
    if (list->currentRow() != selected) list->setCurrentRow(selected);
  }
  if (auto* force = built_.control<QLineEdit>(kForceField)) {
    const QString text = QString::fromStdString(editor_.rubber.forceText);
    if (force->text() != text) force->setText(text);
  }
  refreshing_ = false;
}

}  // namespace quarrion
