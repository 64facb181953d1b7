#pragma once
// The core's pictures on screen. A view shares the Picture's pixels (no copy):
// the Picture must outlive the image and keep its size while it is shown.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "tiles/picture.h"
#include "editing/pointer.h"

namespace quarrion {

// The picture as an opaque image, pixels as they are (the alpha byte is ignored).
QImage OpaqueView(const Picture& picture);
// A copy that keeps the picture's straight alpha (artwork).
QImage AlphaCopy(const Picture& picture);

Pixel ToPixel(const QColor& colour);

// The window icon IDI_INSTANT with all its sizes.
QIcon AppIcon();
// Bitmap 501.
QPixmap TitlePixmap();
// The map view's cursor for a shape; the arrow is the standard one.
QCursor CursorFor(CursorShape shape);

}  // namespace quarrion
