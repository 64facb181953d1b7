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

// The condensed face of the family at the dialogs' pixel size. DejaVu
// Sans is one family; its condensed face is picked by its style name, so the
// regular width of the same family cannot stand in.
QFont CondensedFace(const QString& family) {
  QFont font(family);
  font.setStyleName(QStringLiteral("Condensed"));
  font.setStretch(QFont::SemiCondensed);
  font.setPixelSize(kPixelSize);
  return font;
}

LoadedFont Load() {
  const QStringList candidates = {
      QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"),
      QStringLiteral("/usr/share/fonts/TTF/DejaVuSansCondensed.ttf"),
      QStringLiteral("/usr/share/fonts/dejavu/DejaVuSansCondensed.ttf"),
  };
  const QString dejaVu = QStringLiteral("DejaVu Sans");
  for (const QString& path : candidates) {
    if (!QFile::exists(path)) continue;
    // Where the system's fonts hold the face already it is taken from there:
    // adding the file once more would read the whole font again.
    if (QFontDatabase::styles(dejaVu).contains(QStringLiteral("Condensed"))) return {CondensedFace(dejaVu), true};
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) continue;
    return {CondensedFace(families.front()), true};
  }
  LoadedFont result;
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
