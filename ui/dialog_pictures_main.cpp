// Draws every property dialog and the function editor from its template, with
// plausible contents, and saves each as <template>.png into the directory
// given (docs/dialogs/ by scripts/dialog-pictures.sh). Run it on Qt's
// offscreen platform; the pictures show what the builder makes of the
// templates, so a glance tells whether labels line up and nothing is cut.
// They are in the language of the locale (LANG=de_DE.UTF-8 for German).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editing/function_editor.h"
#include "editing/property_dialogs.h"
#include "ui/qt_dialog_builder.h"
#include "ui/translation.h"

namespace quarrion {
namespace {

// An example object for each template, and a few attribute values it might have.
struct Example {
  const char* templateName;
  const char* caption;
  // Goes into the control property::kName; empty for the template that stands for no particular
  // object.
  const char* objectName;
  std::vector<std::pair<int, const char*>> texts;  // field or list text by control
  std::vector<int> checked;
};

// Built on the first call and kept. As an example of an entry, IDD_ATT_ST_TIMER puts "onoff" into
// control 10010, "laser1" into 10163 and "1.5" into 10070, then checks 10088 and 10104.
const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {"IDD_ATT_EXPERT", "Stones", "st-switch", {{10178, "switch1"}, {10010, "openclose"}, {10163, "door1"}}, {}},
      {"IDD_ATT_AC_HORSE", "Actors", "ac-horse", {{10178, "horse"}}, {}},
      {"IDD_ATT_AC_ROTOR", "Actors", "ac-rotor", {{10092, "15"}, {10051, "20"}, {10109, "5"}}, {}},
      {"IDD_ATT_ACTOR", "Actors", "ac-blackball", {{10178, "marble1"}, {10107, "Black"}, {10025, "Black"}}, {}},
      {"IDD_ATT_FL_BRIDGE", "Floors", "fl-bridge", {{10178, "bridge1"}}, {10015}},
      {"IDD_ATT_FLOOR", "Floors", "fl-wood", {}, {}},
      {"IDD_ATT_IT_DOC", "Items", "it-document", {{10168, "Open the door\nwith the key."}}, {}},
      {"IDD_ATT_IT_MAGNET", "Items", "it-magnet-on", {{10162, "30"}}, {10104}},
      {"IDD_ATT_IT_VORTEX", "Items", "it-vortex-open", {{10164, "12"}, {10166, "7"}}, {}},
      {"IDD_ATT_IT_WORMHOLE", "Items", "it-wormhole", {{10164, "12"}, {10166, "7"}, {10109, "3"}, {10162, "8"}}, {}},
      {"IDD_ATT_ITEM", "Items", "it-trigger", {{10010, "openclose"}, {10163, "door1"}}, {10104}},
      {"IDD_ATT_ST_OXYD", "Stones", "st-oxyd", {{10021, "b"}}, {}},
      {"IDD_ATT_ST_RUBBER", "Stones", "st-rubberband", {{10077, "2"}, {10162, "10"}}, {}},
      {"IDD_ATT_ST_TIMER", "Stones", "st-timer", {{10010, "onoff"}, {10163, "laser1"}, {10070, "1.5"}}, {10088, 10104}},
      {"IDD_ATT_ST_LASER", "Stones", "st-laser-e", {{10178, "laser1"}}, {}},
      {"IDD_ATT_4SWITCH", "Stones", "st-fourswitch", {{10010, "callback"}, {10163, "turnRound"}}, {}},
      {"IDD_ATT_STONE", "Stones", "st-switch", {{10178, "switch1"}, {10010, "openclose"}, {10163, "door1"}}, {}},
      {"IDD_ATT__DEFAULT", "Floors", "", {}, {}},
  };
  return examples;
}

template <std::size_t N>
void Fill(QComboBox* list, const std::array<const char*, N>& items) {
  // The caller asks for the same three lists whatever the template, so a null list is simply
  // passed over.
  if (!list) return;
  for (const char* item : items) list->addItem(QString::fromUtf8(item));
  // Adding to an empty combo box selects its first item; -1 undoes that, so the picture shows no
  // choice the example did not make.
  list->setCurrentIndex(-1);
}

// The widget's class picks the setter. A null widget or one of another class matches no branch and
// is left as it is. A combo box takes the text even when its list lacks it, but only if it is
// editable.
void SetText(QWidget* widget, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
  else if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) area->setPlainText(text);
  else if (auto* list = qobject_cast<QComboBox*>(widget)) list->setEditText(text);
  else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
  else if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(text);
}

void FillPropertyDialog(const BuiltDialog& built, const Example& example) {
  Fill(built.control<QComboBox>(property::kAction), kActionWords);
  Fill(built.control<QComboBox>(property::kColor), kColours);
  Fill(built.control<QComboBox>(property::kFlavor), kFlavours);
  // Fill has just cleared the selection; colour alone, of the three lists, starts on its first
  // entry.
  if (auto* colour = built.control<QComboBox>(property::kColor)) colour->setCurrentIndex(0);
  SetText(built.widget(property::kName), QString::fromUtf8(example.objectName));
  // Comes after the defaults above, so an example's text for the same control replaces them.
  for (const auto& [number, text] : example.texts) SetText(built.widget(number), QString::fromUtf8(text));
  for (int number : example.checked)
    if (auto* box = qobject_cast<QAbstractButton*>(built.widget(number))) box->setChecked(true);
}

// The editor has four rows, and a control's number is the first row's number plus the row index.
// For set = 2 the command list is 10503, the slider 10508, the text "0" goes to 10513, the targets
// are 10518 and the action lists 10523 and 10528.
void FillFunctionEditor(const BuiltDialog& built) {
  std::vector<QString> commands;
  for (const char* word : kCommandWords) commands.push_back(QString::fromUtf8(word));
  // Sorted in a copy, as the word table is a shared constant. QString compares by character code,
  // so capitals come before small letters.
  std::sort(commands.begin(), commands.end());
  for (int set = 0; set < 4; ++set) {
    if (auto* list = built.control<QComboBox>(10501 + set))
      for (const QString& word : commands) list->addItem(word);
    for (int first : {10521, 10526}) Fill(built.control<QComboBox>(first + set), kActionWords);
    // The command lists were filled without resetting their index and would show their first word.
    // This clears every row, so it must come before the first row gets its example below.
    for (int first : {10501, 10516, 10521, 10526})
      if (auto* list = built.control<QComboBox>(first + set)) list->setEditText(QString());
    if (auto* slider = built.control<QSlider>(10506 + set)) slider->setRange(0, 7);
    SetText(built.widget(10511 + set), QStringLiteral("0"));
  }
  SetText(built.widget(10191), QStringLiteral("doors"));
  // The first row sends "openclose" to the object named "door".
  SetText(built.widget(10501), QStringLiteral("vexlor.SendMessage"));
  if (auto* targets = built.control<QComboBox>(10516)) {
    for (const char* name : {"door", "switch1", "laser1"}) targets->addItem(QString::fromUtf8(name));
    targets->setEditText(QStringLiteral("door"));
  }
  SetText(built.widget(10521), QStringLiteral("openclose"));
  SetText(built.widget(10558), QStringLiteral("Referrer"));
  SetText(built.widget(10554), QStringLiteral("CMD 1"));
  SetText(built.widget(10550), QStringLiteral("CMD 2"));
}

// Returns false when the picture could not be written, and says so on standard error; the caller
// decides whether to go on. The directory must exist already, and a picture of the same name is
// written over.
bool Save(QDialog& dialog, const QString& directory, const QString& name) {
  dialog.show();
  // Handles the events that showing the dialog has queued, so that its layout has settled before
  // grab() paints it.
  QApplication::processEvents();
  const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
  const bool saved = dialog.grab().save(path);
  std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  dialog.hide();
  return saved;
}

}  // namespace
}  // namespace quarrion

int main(int argc, char** argv) {
  using namespace quarrion;
  // Has to exist before any widget. It also takes Qt's own options out of argc and argv, so
  // "-platform offscreen DIRECTORY" still passes the count below with argc at 2.
  QApplication app(argc, argv);
  // Comes before the dialogs are built, as a text fetched earlier would stay untranslated.
  InstallTranslations(app, QLocale());
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const QString directory = QString::fromLocal8Bit(argv[1]);
  // Makes missing parent directories too, and succeeds when the directory is already there.
  if (!QDir().mkpath(directory)) {
    std::fprintf(stderr, "cannot make the directory %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  for (const Example& example : Examples()) {
    // A new dialog for each example, so no text or check mark carries over from the one before.
    QDialog dialog;
    const BuiltDialog built = BuildDialog(RequireTemplate(example.templateName), &dialog);
    dialog.setWindowTitle(QString::fromUtf8(example.caption));
    FillPropertyDialog(built, example);
    // Save stands to the left of && so that it runs even after a failure; the other way round, the
    // first failure would skip all later pictures. Once false, ok stays false.
    ok = Save(dialog, directory, QString::fromUtf8(example.templateName)) && ok;
  }
  QDialog editor;
  const BuiltDialog built = BuildDialog(RequireTemplate("IDD_ATT_4FUNCS"), &editor);
  editor.setWindowTitle(QStringLiteral("doors"));
  FillFunctionEditor(built);
  ok = Save(editor, directory, QStringLiteral("IDD_ATT_4FUNCS")) && ok;
  // 1 if even one picture failed, although the others have been written; wrong usage ended with 2
  // above.
  return ok ? 0 : 1;
}
