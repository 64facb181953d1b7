#pragma once
// The tiles of the view benchmarks: up to eight of each layer from the tile
// set, made up where it has fewer than four, and the same tiles as the
// QPainter side draws them.

#include <QImage>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editing/editor.h"
#include "model/level_model.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"
#include "tiles/picture.h"

namespace quarrion {

// A tile of a layer's own look: a plain square for a floor, a disc with
// magenta where the floor shows through for the others.
inline std::unique_ptr<Picture> MadeTile(ObjectKind kind, int seed) {
  auto p = std::make_unique<Picture>(32, 32, Rgb(40 + seed * 9, 90, 160 - seed * 5));
  if (kind == ObjectKind::Floors) return p;
  const int r = kind == ObjectKind::Stones ? 15 : kind == ObjectKind::Items ? 9 : 6;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) > r * r) p->at(x, y) = kMagenta;
  return p;
}

using ImagesByKind = std::array<std::vector<int>, kKindCount>;

// The images each layer's cells take, by kind: the tile set's (from gfx,
// when there is one) and made ones.
inline ImagesByKind ViewBenchImages(Editor& editor, const std::filesystem::path& gfx) {
  if (std::filesystem::is_directory(gfx)) editor.images.Load(gfx);
  ImagesByKind byKind;
  for (int i = 0; i < editor.images.count(); ++i) {
    const std::string& name = editor.images.imageNames().at(i);
    const auto kind = KindFromPrefix(name);
    // st-oxyd draws an overlay on top, which the QPainter side would not.
    if (kind && name != "st-oxyd" && byKind[static_cast<int>(*kind)].size() < 8 && editor.images.pictureOfImage(i))
      byKind[static_cast<int>(*kind)].push_back(i);
  }
  for (ObjectKind kind : kAllKinds)
    for (int n = static_cast<int>(byKind[static_cast<int>(kind)].size()); n < 4; ++n)
      byKind[static_cast<int>(kind)].push_back(
          editor.images.AddImage(std::string(NamePrefix(kind)) + "bench" + std::to_string(n), MadeTile(kind, n)));
  return byKind;
}

// The QPainter side's tiles, by image index: magenta becomes transparent, premultiplied.
inline std::vector<QImage> QPainterTiles(const ImageTable& images, const ImagesByKind& byKind) {
  std::vector<QImage> tiles;
  for (ObjectKind kind : kAllKinds)
    for (int index : byKind[static_cast<int>(kind)]) {
      const Picture* p = images.pictureOfImage(index);
      QImage image(p->width, p->height, QImage::Format_ARGB32);
      for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x) {
          const Pixel px = p->at(x, y);
          image.setPixel(x, y, (px & 0xFFFFFFu) == (kMagenta & 0xFFFFFFu) ? 0u : (px | 0xFF000000u));
        }
      if (tiles.size() <= static_cast<std::size_t>(index)) tiles.resize(static_cast<std::size_t>(index) + 1);
      tiles[static_cast<std::size_t>(index)] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
  return tiles;
}

}  // namespace quarrion
