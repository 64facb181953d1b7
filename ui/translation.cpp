#include "ui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <string>
#include <vector>

#include "editing/commands.h"
#include "editing/message_texts.h"
#include "model/translatable.h"

namespace quarrion {

namespace {

// The menu titles as the menu bar shows them; the titles are the command
// table's, "Map Size" takes S as M is Mode's.
constexpr std::pair<std::string_view, const char*> kMenuTitles[] = {
    {"File", QT_TRANSLATE_NOOP("Menu", "&File")},         {"Edit", QT_TRANSLATE_NOOP("Menu", "&Edit")},
    {"Mode", QT_TRANSLATE_NOOP("Menu", "&Mode")},         {"Window", QT_TRANSLATE_NOOP("Menu", "&Window")},
    {"Templates", QT_TRANSLATE_NOOP("Menu", "&Templates")}, {"Map Size", QT_TRANSLATE_NOOP("Menu", "Map &Size")},
    {"Help", QT_TRANSLATE_NOOP("Menu", "&Help")},         {"View", QT_TRANSLATE_NOOP("Menu", "&View")},
};

// Where a row of the shortcut list is, when no menu is.
[[maybe_unused]] constexpr const char* kHelpPlaces[] = {
    QT_TRANSLATE_NOOP("Menu", "Main Window"), QT_TRANSLATE_NOOP("Menu", "Map"),
    QT_TRANSLATE_NOOP("Menu", "Palette"),     QT_TRANSLATE_NOOP("Menu", "Groups"),
    QT_TRANSLATE_NOOP("Menu", "Mini Map"),    QT_TRANSLATE_NOOP("Menu", "Menus"),
    QT_TRANSLATE_NOOP("Menu", "Dialogs"),
};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A message pattern as an expression that takes a whole message apart: each
// %n is one part.
struct PatternMatcher {
  std::string_view pattern;
  QRegularExpression expression;
  std::vector<int> order;  // the argument number of each captured part
  // The words before the first part and after the last: a text that does
  // not begin and end with them cannot match, and is passed by without
  // the expression (made on its first match, which costs far more).
  QString head, tail;
};

const std::vector<PatternMatcher>& Matchers() {
  static const std::vector<PatternMatcher> matchers = [] {
    std::vector<PatternMatcher> made;
    for (std::string_view pattern : message::Patterns()) {
      PatternMatcher m{pattern, {}, {}};
      QString expression = QStringLiteral("^");
      const QString text = Q(pattern);
      qsizetype from = 0;
      for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('%') || !text[i + 1].isDigit()) continue;
        expression += QRegularExpression::escape(text.mid(from, i - from)) + QStringLiteral("(.*)");
        if (m.order.empty()) m.head = text.left(i);
        m.order.push_back(text[i + 1].digitValue());
        from = i + 2;
        ++i;
      }
      if (m.order.empty()) m.head = text;
      m.tail = text.mid(from);
      expression += QRegularExpression::escape(text.mid(from)) + QStringLiteral("$");
      m.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
      made.push_back(std::move(m));
    }
    // The longest first: a pattern that holds another's words is the closer fit.
    std::stable_sort(made.begin(), made.end(), [](const PatternMatcher& a, const PatternMatcher& b) {
      return a.pattern.size() > b.pattern.size();
    });
    return made;
  }();
  return matchers;
}

// %1 .. %9 of the pattern replaced in one pass, so that a part's own "%1" stays.
QString Substituted(const QString& pattern, const std::vector<QString>& args) {
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const int n = pattern[i + 1].digitValue();
      if (n >= 1 && static_cast<std::size_t>(n) <= args.size()) {
        out += args[static_cast<std::size_t>(n - 1)];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace

QString TranslatedMessage(std::string_view text) {
  const QString english = Q(text);
  const QString exact = Translated("Message", text);
  if (exact != english) return exact;
  for (const PatternMatcher& m : Matchers()) {
    if (!english.startsWith(m.head) || !english.endsWith(m.tail)) continue;
    const QRegularExpressionMatch match = m.expression.match(english);
    if (!match.hasMatch()) continue;
    std::vector<QString> args(9);
    for (std::size_t part = 0; part < m.order.size(); ++part)
      args[static_cast<std::size_t>(m.order[part] - 1)] =
          Translated("Message", match.captured(static_cast<int>(part + 1)).toStdString());
    return Substituted(Translated("Message", m.pattern), args);
  }
  return english;
}

QString Translated(const char* context, std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(context, source.c_str());
}

QString MenuTitle(std::string_view title) {
  for (const auto& [plain, shown] : kMenuTitles)
    if (plain == title) return Translated("Menu", shown);
  // A menu the table names and this list does not yet: its first letter.
  // Its title belongs in the list, so that the catalogue has it.
  return QStringLiteral("&") + Translated("Menu", title);
}

QString CommandText(std::string_view text) {
  const QString translated = Translated("Menu", text);
  if (translated != Q(text)) return WithoutMnemonic(translated);
  // The shortcut list names a menu item by its label without the "&", which
  // the catalogue holds with it.
  for (const Command& c : Commands())
    if (WithoutMnemonic(Q(c.label)) == translated)
      return WithoutMnemonic(Translated("Menu", c.label));
  for (const auto& [plain, shown] : kMenuTitles)
    if (plain == text) return WithoutMnemonic(Translated("Menu", shown));
  return WithoutMnemonic(translated);
}

QString UndoRedoText(bool undo, std::string_view stepName) {
  if (stepName.empty()) return undo ? Translated("Menu", "&Undo") : Translated("Menu", "&Redo");
  const QString step = Translated("Step", stepName);
  return undo ? QCoreApplication::translate("Menu", "&Undo %1").arg(step)
              : QCoreApplication::translate("Menu", "&Redo %1").arg(step);
}

QString WithoutMnemonic(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) ++i;
      else continue;
    }
    out += text[i];
  }
  return out;
}

QString EscapedForMenu(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return out;
}

QTranslator* InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  auto* own = new QTranslator(&app);
  if (!own->load(locale, QStringLiteral("quarrion"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
    delete own;
    return nullptr;
  }
  // Qt's own texts (the buttons of file dialogs and message boxes) in the
  // same language, where the system has them; they go with the program's.
  auto* qt = new QTranslator(own);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  QCoreApplication::installTranslator(own);
  return own;
}

}  // namespace quarrion
