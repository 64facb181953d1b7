#include "ui/rubber_band_panel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "editing/editor.h"
#include "editing/rubber_bands.h"

namespace quarrion {

namespace {

// The controls of IDD_RUBBER by their names.
constexpr std::string_view kLabelList = "Rubber bands";
constexpr std::string_view kForceField = "Force";
constexpr std::string_view kSetButton = "Set";
constexpr std::string_view kRemoveSingleButton = "Remove single";
constexpr std::string_view kRemoveAllButton = "Remove all";

}  // namespace

RubberBandPanel::RubberBandPanel(Editor& editor, QWidget* parent, std::function<void()> changed)
    : QWidget(parent), editor_(editor), changed_(std::move(changed)) {
  auto* inner = new QWidget(this);
  built_ = BuildDialog(RequireTemplate("IDD_RUBBER"), inner);
  setAutoFillBackground(true);

  if (auto* list = built_.Named<QListWidget>(kLabelList))
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      if (refreshing_) return;
      SelectBand(editor_, row);
      changed_();
    });
  if (auto* force = built_.Named<QLineEdit>(kForceField))
    connect(force, &QLineEdit::textEdited, this, [this](const QString& text) { editor_.modes.rubber.forceText = text.toStdString(); });
  auto bind = [this](std::string_view name, void (*command)(Editor&)) {
    if (auto* button = built_.Named<QPushButton>(name))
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
  if (auto* list = built_.Named<QListWidget>(kLabelList)) {
    const TextList& labels = editor_.document.bands().labels;
    bool same = list->count() == labels.count();
    for (int i = 0; same && i < labels.count(); ++i) same = list->item(i)->text().toStdString() == labels.at(i);
    if (!same) {
      list->clear();
      for (const std::string& label : labels.items()) list->addItem(QString::fromStdString(label));
    }
    const int selected = SelectedBand(editor_.document, editor_.modes.rubber);
    if (list->currentRow() != selected) list->setCurrentRow(selected);
  }
  if (auto* force = built_.Named<QLineEdit>(kForceField)) {
    const QString text = QString::fromStdString(editor_.modes.rubber.forceText);
    if (force->text() != text) force->setText(text);
  }
  refreshing_ = false;
}

}  // namespace quarrion
