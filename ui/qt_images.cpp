#include "ui/qt_images.h"

#include <array>

#include "resources/artwork.h"

namespace quarrion {

QImage OpaqueView(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                picture.width * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
}

QImage AlphaCopy(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                picture.width * static_cast<int>(sizeof(Pixel)), QImage::Format_ARGB32)
      .copy();
}

Pixel ToPixel(const QColor& colour) { return Rgb(colour.red(), colour.green(), colour.blue()); }

QIcon AppIcon() {
  QIcon icon;
  for (int size : ArtworkSizes(kAppIcon)) icon.addPixmap(QPixmap::fromImage(AlphaCopy(DrawArtwork(kAppIcon, size))));
  return icon;
}

QPixmap TitlePixmap() { return QPixmap::fromImage(OpaqueView(DrawTitleBitmap()).copy()); }

namespace {

QCursor MakeCursor(int resource, int size) {
  const HotSpot hot = ArtworkHotSpot(resource, size);
  return QCursor(QPixmap::fromImage(AlphaCopy(DrawArtwork(resource, size))), hot.x, hot.y);
}

}  // namespace

QCursor CursorFor(CursorShape shape) {
  // Made once, on first use: the main window asks for them only with the cursor option on.
  static const std::array<QCursor, 5> cursors = {
      MakeCursor(kPaintIcon, 64), MakeCursor(kEraseIcon, 64), MakeCursor(kPickIcon, 64),
      MakeCursor(kBandStartCursor, 32), MakeCursor(kBandEndCursor, 32)};
  switch (shape) {
    case CursorShape::Paint: return cursors[0];
    case CursorShape::Erase: return cursors[1];
    case CursorShape::Pick: return cursors[2];
    case CursorShape::BandStart: return cursors[3];
    case CursorShape::BandEnd: return cursors[4];
    case CursorShape::Arrow: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace quarrion
