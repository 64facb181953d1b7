#include "ui/qt_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace quarrion {
namespace {

constexpr int kPixelSize = 11;

struct LoadedFont {
  QFont font;
  bool dejaVu = false;
};

LoadedFont Load() {
  LoadedFont result;
  const QStringList candidates = {
      QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"),
      QStringLiteral("/usr/share/fonts/TTF/DejaVuSansCondensed.ttf"),
      QStringLiteral("/usr/share/fonts/dejavu/DejaVuSansCondensed.ttf"),
  };
  for (const QString& path : candidates) {
    if (!QFile::exists(path)) continue;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) continue;
    // The file's family is "DejaVu Sans"; the condensed face is picked by its
    // style name, so the regular width of the same family cannot stand in.
    QFont font(families.front());
    font.setStyleName(QStringLiteral("Condensed"));
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(kPixelSize);
    result.font = font;
    result.dejaVu = true;
    return result;
  }
  result.font = QGuiApplication::font();
  result.font.setPixelSize(kPixelSize);
  return result;
}

const LoadedFont& Loaded() {
  static const LoadedFont font = Load();
  return font;
}

}  // namespace

QFont DialogFont() { return Loaded().font; }
bool DialogFontIsDejaVu() { return Loaded().dejaVu; }

}  // namespace quarrion
