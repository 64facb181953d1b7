#include "ui/function_editor_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>

#include "editing/editor.h"
#include "ui/translation.h"

namespace quarrion {

namespace {

// The controls of IDD_ATT_4FUNCS by their names: the editor's own, and each
// set's, whose names begin with the set's hit ("1st Hit command").
constexpr std::string_view kNameField = "Function Referrer";
constexpr std::string_view kOkButton = "OK";
constexpr std::string_view kCommandList = "command";
constexpr std::string_view kSetButton = "set FN";
constexpr std::string_view kTargetList = "target";
constexpr std::string_view kParam1List = "parameter 1";
constexpr std::string_view kParam2List = "parameter 2";
constexpr std::string_view kSlider = "action slot";
constexpr std::string_view kSlotField = "slot number";
constexpr std::string_view kStatusLine = "Status";
constexpr std::string_view kHits[kSetsPerFunction] = {"1st", "2nd", "3rd", "4th"};
// The labels before a set's target and parameters share their captions with
// the other sets' ("Target", "Param 1"): they are found by number, the first
// set's plus the set.
constexpr int kTargetLabel = 10558;
constexpr int kParam1Label = 10554;
constexpr int kParam2Label = 10550;
constexpr int kMaxText = 31;

template <class T>
T* InSet(const BuiltDialog& built, int set, std::string_view control) {
  return built.Named<T>(std::string(kHits[set]) + " Hit " + std::string(control));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

void SetItems(QComboBox* list, const std::vector<std::string>& items) {
  if (!list) return;
  QStringList wanted;
  for (const std::string& item : items) wanted << Q(item);
  QStringList now;
  for (int i = 0; i < list->count(); ++i) now << list->itemText(i);
  if (now == wanted) return;
  const QString text = list->currentText();
  list->clear();
  list->addItems(wanted);
  list->setEditText(text);
}

}  // namespace

FunctionEditorDialog::FunctionEditorDialog(Editor& editor, const LevelFunction& function, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  built_ = BuildDialog(RequireTemplate("IDD_ATT_4FUNCS"), this);
  form_ = OpenFunctionEditor(function, Sources());
  setWindowTitle(Q(form_.caption));

  if (auto* name = built_.Named<QLineEdit>(kNameField)) {
    // Only a name the game can call: letters, digits and "_", not beginning with a digit.
    name->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")), name));
    name->setMaxLength(kMaxText);
  }
  for (int set = 0; set < kSetsPerFunction; ++set) {
    const std::pair<std::string_view, std::string_view> tips[] = {{kCommandList, kCommandTip}, {kSetButton, kSetFnTip},
                                                                  {kTargetList, kTargetTip},   {kParam1List, kParam1Tip},
                                                                  {kParam2List, kParam2Tip},   {kSlider, kSlotTip}};
    for (const auto& [control, tip] : tips)
      if (QWidget* widget = InSet<QWidget>(built_, set, control)) widget->setToolTip(Translated("Dialog", tip));
    for (std::string_view list : {kCommandList, kTargetList, kParam1List, kParam2List}) {
      auto* box = InSet<QComboBox>(built_, set, list);
      if (!box) continue;
      box->setInsertPolicy(QComboBox::NoInsert);
      if (box->lineEdit()) box->lineEdit()->setMaxLength(kMaxText);
    }
    if (auto* command = InSet<QComboBox>(built_, set, kCommandList)) {
      for (const std::string& word : form_.commandItems) command->addItem(Q(word));
      // A word chosen from the list, or Return in it, lays the row out; typing alone does not.
      connect(command, &QComboBox::activated, this, [this, set] {
        if (showing_) return;
        Collect();
        ApplyCommand(form_, set, Sources());
        Show();
      });
      // Return in it lays the row out too, and is not taken as OK.
      if (command->lineEdit()) command->lineEdit()->installEventFilter(this);
    }
    for (std::string_view list : {kParam1List, kParam2List})
      if (auto* box = InSet<QComboBox>(built_, set, list))
        for (const std::string& word : form_.parameterItems) box->addItem(Q(word));
    if (auto* slider = InSet<QSlider>(built_, set, kSlider)) {
      slider->setRange(0, 7);
      slider->setPageStep(1);
      connect(slider, &QSlider::valueChanged, this, [this, set](int position) {
        if (showing_) return;
        Collect();
        MoveSlider(form_, set, position, Sources());
        Show();
      });
    }
    if (auto* apply = InSet<QPushButton>(built_, set, kSetButton))
      connect(apply, &QPushButton::clicked, this, [this, set] {
        Collect();
        ApplyCommand(form_, set, Sources());
        Show();
      });
  }
  if (auto* ok = built_.Named<QPushButton>(kOkButton)) {
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  }
  Show();
  if (QWidget* name = built_.Named(kNameField)) name->setFocus();
}

FunctionEditorSources FunctionEditorDialog::Sources() const {
  return FunctionEditorSources{editor_.document.referrers(), editor_.images.imageNames()};
}

void FunctionEditorDialog::Show() {
  showing_ = true;
  if (auto* name = built_.Named<QLineEdit>(kNameField); name && name->text() != Q(form_.name))
    name->setText(Q(form_.name));
  for (int set = 0; set < kSetsPerFunction; ++set) {
    const FunctionEditorRow& row = form_.rows[static_cast<std::size_t>(set)];
    SetItems(InSet<QComboBox>(built_, set, kTargetList), row.targetItems);
    auto text = [this, set](std::string_view list, const std::string& value) {
      if (auto* box = InSet<QComboBox>(built_, set, list); box && box->currentText() != Q(value))
        box->setEditText(Q(value));
    };
    text(kCommandList, row.command);
    text(kTargetList, row.target);
    text(kParam1List, row.param1);
    text(kParam2List, row.param2);
    auto label = [this, set](int number, const std::string& value) {
      if (auto* l = built_.control<QLabel>(number + set)) l->setText(Translated("Dialog", value));
    };
    label(kTargetLabel, row.targetLabel);
    label(kParam1Label, row.param1Label);
    label(kParam2Label, row.param2Label);
    if (auto* slider = InSet<QSlider>(built_, set, kSlider)) slider->setValue(row.slot);
    if (auto* slot = InSet<QLineEdit>(built_, set, kSlotField)) slot->setText(Q(row.slotText));
  }
  if (auto* status = built_.Named<QLabel>(kStatusLine)) SetLabelText(status, TranslatedMessage(form_.status));
  showing_ = false;
}

void FunctionEditorDialog::Collect() {
  if (auto* name = built_.Named<QLineEdit>(kNameField)) form_.name = name->text().toStdString();
  for (int set = 0; set < kSetsPerFunction; ++set) {
    FunctionEditorRow& row = form_.rows[static_cast<std::size_t>(set)];
    auto text = [this, set](std::string_view list) {
      auto* box = InSet<QComboBox>(built_, set, list);
      return box ? box->currentText().toStdString() : std::string();
    };
    row.command = text(kCommandList);
    row.target = text(kTargetList);
    row.param1 = text(kParam1List);
    row.param2 = text(kParam2List);
    // A slot field shows what was typed into it until the slider moves; it
    // chooses no slot and goes into no record.
    if (auto* slot = InSet<QLineEdit>(built_, set, kSlotField)) row.slotText = slot->text().toStdString();
  }
}

void FunctionEditorDialog::Ok() {
  Collect();
  if (!IsLuaFunctionName(form_.name)) {
    editor_.desktop.ShowMessage(kNotAFunctionName);
    return;
  }
  FunctionEditorOk(form_);
  accept();
}

bool FunctionEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (int set = 0; set < kSetsPerFunction; ++set) {
      auto* command = InSet<QComboBox>(built_, set, kCommandList);
      if (command && watched == command->lineEdit() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Collect();
        ApplyCommand(form_, set, Sources());
        Show();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Only OK closes the editor (through accept(), which sends no close event).
void FunctionEditorDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace quarrion
