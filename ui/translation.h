#pragma once
// The program's own texts in the user's language. The core keeps its texts
// in English and marks them for the catalogue (model/translatable.h); the
// shell looks them up here where it shows them. Without a catalogue for the
// user's language every lookup gives the English text unchanged.
//
// Contexts: "Menu" for the command table (menu titles and items, tooltips,
// what the shortcut list says), "Dialog" for the dialog templates and the
// texts of the dialogs' cores, "Message" for message boxes and the status
// bar, "Step" for the names of the history's steps.

#include <QString>
#include <string_view>

class QCoreApplication;
class QLocale;
class QTranslator;

namespace quarrion {

// The text in the user's language; the English text when the catalogue has none.
QString Translated(const char* context, std::string_view text);

// A message box's text in the user's language: the text itself where the
// catalogue has it, else the message pattern it was made from (with WithArgs)
// translated, with the same parts put in.
QString TranslatedMessage(std::string_view text);

// A menu text as a menu shows it: with its mnemonic ("&File").
QString MenuTitle(std::string_view title);
// A text of the command table as the shortcut list shows it: translated and
// without the mnemonic's "&". The text may be the label already without it.
QString CommandText(std::string_view text);
// "&Undo Paint": the Undo or Redo item for a step, or "&Undo" with none.
QString UndoRedoText(bool undo, std::string_view stepName);

// The text without its mnemonic: "&&" becomes "&", a lone "&" goes.
QString WithoutMnemonic(const QString& text);
// A file name as a menu item's text: its "&" shown, not taken as a mnemonic.
QString EscapedForMenu(const QString& text);

// Loads and installs the program's catalogue for the locale's languages,
// and Qt's own where the system has it, into the application. Returns the
// program's translator (the application's child; deleting it removes both),
// or null when there is no catalogue for the locale (English, or a language
// not translated yet): then nothing is installed.
QTranslator* InstallTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace quarrion
