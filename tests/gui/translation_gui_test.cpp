// The program's texts in German when the German catalogue is loaded, and
// English again without it; and every menu reachable by the keyboard in
// either language: each item has one mnemonic, none shared within its menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <map>

#include "gui_support.h"
#include "ui/command_actions.h"
#include "ui/translation.h"

namespace quarrion::testing {
namespace {

// The letter after a lone "&", or none; "&&" is a plain "&".
std::vector<QChar> Mnemonics(const QString& text) {
  std::vector<QChar> letters;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) letters.push_back(text[i + 1].toLower());
    ++i;
  }
  return letters;
}

// Each item of the menu (and of its submenus) has one mnemonic of its own.
void ExpectMnemonicsUnique(const QString& where, const QList<QAction*>& actions) {
  std::map<QChar, QString> taken;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    const std::vector<QChar> letters = Mnemonics(action->text());
    EXPECT_EQ(letters.size(), 1u) << where.toStdString() << ": " << action->text().toStdString();
    if (letters.size() == 1) {
      const auto [it, fresh] = taken.emplace(letters.front(), action->text());
      EXPECT_TRUE(fresh) << where.toStdString() << ": " << action->text().toStdString() << " and "
                         << it->second.toStdString();
    }
    if (action->menu()) ExpectMnemonicsUnique(action->text(), action->menu()->actions());
  }
}

class TranslationTest : public GuiTest {
 protected:
  void TearDown() override {
    GuiTest::TearDown();
    delete german;  // which takes it, and Qt's own, out of the application
  }
  QStringList MenuTitles() const {
    QStringList titles;
    for (QAction* top : window->menuBar()->actions()) titles << top->text();
    return titles;
  }
  QTranslator* german = nullptr;
};

// The program loads the catalogue before it makes its windows.
class GermanTest : public TranslationTest {
 protected:
  void SetUp() override {
    german = InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NE(german, nullptr) << "no German catalogue among the resources";
    TranslationTest::SetUp();
    Start();
  }
};

TEST_F(GermanTest, TheMenusTheMainWindowAndTheStepsSpeakGerman) {
  const QStringList titles = MenuTitles();
  ASSERT_GE(titles.size(), 2);
  EXPECT_EQ(titles[0], "&Datei");
  EXPECT_EQ(titles[1], "&Bearbeiten");
  EXPECT_EQ(Menu(command::kOpenLevel)->text(), "LUA-Datei ö&ffnen");
  // A template's label, the mode display from the core, and a step's name in the Undo item.
  bool labelled = false;
  for (const QLabel* label : window->findChildren<QLabel*>())
    labelled = labelled || label->text() == "Aktueller Modus:";
  EXPECT_TRUE(labelled);
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Akteure");
  ClickView(CellPoint(5, 4));
  EXPECT_EQ(Menu(command::kUndo)->text(), "Malen &rückgängig machen");
  ExpectMnemonicsUnique("menu bar", window->menuBar()->actions());
}

TEST_F(TranslationTest, WithoutACatalogueEveryTextIsEnglish) {
  // A language without a catalogue loads nothing.
  EXPECT_EQ(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::Welsh)), nullptr);
  Start();
  const QStringList titles = MenuTitles();
  ASSERT_GE(titles.size(), 2);
  EXPECT_EQ(titles[0], "&File");
  EXPECT_EQ(Menu(command::kOpenLevel)->text(), "&Open LUA file");
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Actors");
  ExpectMnemonicsUnique("menu bar", window->menuBar()->actions());
}

// The menus each catalogue makes, and the English ones, are all reachable by
// the keyboard: a catalogue added later is checked as well.
TEST_F(TranslationTest, EveryLanguagesMenusHaveAMnemonicOfTheirOwnPerItem) {
  QStringList catalogues = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("*.qm")});
  ASSERT_TRUE(catalogues.contains("quarrion_de.qm"));
  catalogues.prepend(QString());  // English
  for (const QString& catalogue : catalogues) {
    SCOPED_TRACE(catalogue.toStdString());
    QTranslator translator;
    if (!catalogue.isEmpty()) {
      ASSERT_TRUE(translator.load(catalogue, QStringLiteral(":/translations")));
      QCoreApplication::installTranslator(&translator);
    }
    QMainWindow shown;
    CommandActions actions(*editor, &shown, [](const Command&) {});
    ExpectMnemonicsUnique("menu bar", shown.menuBar()->actions());
    QCoreApplication::removeTranslator(&translator);
  }
}

// A message made from a pattern is shown with its pattern translated and its parts kept.
TEST_F(GermanTest, AMessageWithPartsIsTranslatedAroundThem) {
  EXPECT_EQ(TranslatedMessage("could not read a: b.lua: Permission denied"),
            "a: b.lua konnte nicht gelesen werden: Permission denied");
  EXPECT_EQ(TranslatedMessage("3 lines of x.lua could not be used, and 5 more lines like these; see the log."),
            "3 Zeilen von x.lua waren nicht verwendbar, und 5 weitere Zeilen dieser Art; siehe Protokoll.");
  EXPECT_EQ(TranslatedMessage("set_floor: target is the floor to place; parameters are X and Y"),
            "set_floor: Ziel ist der zu setzende Boden; die Parameter sind X und Y");
  // A part's own "%1" stays as it is, and a text no pattern makes stays English.
  EXPECT_EQ(TranslatedMessage("%1 is not a level file."), "%1 ist keine Leveldatei.");
  EXPECT_EQ(TranslatedMessage("st-brick"), "st-brick");
}

}  // namespace
}  // namespace quarrion::testing
