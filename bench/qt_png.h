#pragma once
// Qt's PNG writer at the compression our encoder uses. EncodePng asks libpng
// for its fast write, which is zlib level 3 without row filters; Qt's PNG
// writer takes a quality of 0 to 100 and sets zlib's level to
// (100 - quality) * 9 / 91, so quality 65 gives level 3. (Qt keeps libpng's
// row filters: no option of Qt turns them off.)

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace quarrion::bench {

constexpr int kQtPngQualityForLevel3 = 65;
static_assert((100 - kQtPngQualityForLevel3) * 9 / 91 == 3);

inline bool EncodeWithQt(const QImage& image, QByteArray& bytes) {
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG", kQtPngQualityForLevel3);
}

inline bool SaveWithQt(const QImage& image, const QString& file) {
  return image.save(file, "PNG", kQtPngQualityForLevel3);
}

}  // namespace quarrion::bench
