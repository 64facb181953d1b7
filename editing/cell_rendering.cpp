#include "editing/cell_rendering.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <cstring>
#include <string>

#include "tiles/image_table.h"
#include "tiles/object_names.h"
#include "tiles/raster.h"
#include "model/level_model.h"
#include "model/text_util.h"
#include "editing/editor.h"
#include "editing/logic_paint.h"
#include "editing/try_mode.h"
#include "editing/rubber_bands.h"
#include "editing/scaled_tiles.h"
#include "editing/view_geometry.h"
#include "editing/viewport.h"

namespace quarrion {

namespace {

constexpr int kTile = kCellPixels;

// Four pixels at a time, in the compiler's portable vector type (GCC and
// Clang lower it to SSE2, NEON or plain words, whatever the target has).
using PixelLanes = Pixel __attribute__((vector_size(16)));
constexpr int kLanes = 4;

// The lanes of src whose colour is not the key, over dst.
inline PixelLanes Keyed(PixelLanes src, PixelLanes dst) {
  const PixelLanes key = {kMagenta, kMagenta, kMagenta, kMagenta};
  const PixelLanes colourBits = {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu};
  // All ones in the lanes whose colour is the key: keep the target there.
  const PixelLanes keep = reinterpret_cast<PixelLanes>(((src ^ key) & colourBits) == 0);
  return (dst & keep) | (src & ~keep);
}

// Copies n pixels, four at a time; the last four may overlap pixels already
// copied, which copies them again.
inline void CopyRun(Pixel* out, const Pixel* in, std::size_t n) {
  if (n < kLanes) {
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
    return;
  }
  PixelLanes lanes;
  for (std::size_t i = 0; i + kLanes <= n; i += kLanes) {
    std::memcpy(&lanes, in + i, sizeof lanes);
    std::memcpy(out + i, &lanes, sizeof lanes);
  }
  if (n % kLanes != 0) {
    std::memcpy(&lanes, in + n - kLanes, sizeof lanes);
    std::memcpy(out + n - kLanes, &lanes, sizeof lanes);
  }
}

// Copies the 32 x 32 block at the top left of the tile to (x, y), leaving out
// magenta. This runs up to four times for each of 260 cells per paint, so the
// common case, a whole tile inside the target, goes row by row over the
// tile's spans (found when the tile set was loaded): a row without opaque
// pixels is skipped, the opaque run of a solid row is copied whole, and only
// the four-pixel groups of a row's span are tested pixel by pixel, as vector
// selects. Everything else goes through the clipping copy.
void DrawTile(Picture& target, int x, int y, const Picture& tile, int size = kTile) {
  if (tile.width < size || tile.height < size || x < 0 || y < 0 || x > target.width - size ||
      y > target.height - size) {
    KeyedCopy(target, x, y, tile, 0, 0, size, size, kMagenta);
    return;
  }
  const Pixel* in = tile.pixels.data();
  Pixel* out = target.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(x);
  const std::size_t inStride = static_cast<std::size_t>(tile.width);
  const std::size_t outStride = static_cast<std::size_t>(target.width);
  const bool spans = tile.spans.found();
  const std::size_t side = static_cast<std::size_t>(size);
  for (int row = 0; row < size; ++row, in += inStride, out += outStride) {
    std::size_t first = 0, last = side;
    if (spans) {
      const RowSpan& span = tile.spans.row(row);
      last = std::min<std::size_t>(span.last, side);
      first = std::min<std::size_t>(span.first, last);
      if (span.solid) {
        if (last - first == side)
          std::memcpy(out, in, side * sizeof(Pixel));  // a whole row, as most rows are
        else
          CopyRun(out + first, in + first, last - first);
        continue;
      }
    }
    // The groups of four that hold the span.
    const std::size_t end = (last + kLanes - 1) / kLanes * kLanes;
    for (std::size_t i = first / kLanes * kLanes; i < end; i += kLanes) {
      PixelLanes src, dst;
      std::memcpy(&src, in + i, sizeof src);
      std::memcpy(&dst, out + i, sizeof dst);
      const PixelLanes result = Keyed(src, dst);
      std::memcpy(out + i, &result, sizeof result);
    }
  }
}

// Copies the whole picture to (x, y), as far as the target reaches.
void CopyOpaque(Picture& target, int x, int y, const Picture& block) {
  if (x < 0 || y < 0) return;
  const int width = std::min(block.width, target.width - x);
  const int height = std::min(block.height, target.height - y);
  if (width <= 0) return;
  for (int row = 0; row < height; ++row)
    std::memcpy(target.pixels.data() + target.offset(x, y + row), block.pixels.data() + block.offset(0, row),
                static_cast<std::size_t>(width) * sizeof(Pixel));
}

// Halves the colour of the pixels from (left, top) up to (right, bottom).
void ShadeBlock(Picture& target, int left, int top, int right, int bottom) {
  right = std::min(right, target.width);
  bottom = std::min(bottom, target.height);
  for (int y = std::max(0, top); y < bottom; ++y) {
    Pixel* row = target.pixels.data() + target.offset(0, y);
    for (int x = std::max(0, left); x < right; ++x) row[x] = ((row[x] >> 1) & 0x007F7F7Fu) | 0xFF000000u;
  }
}

// The picture a found name stands for: an overlay for a name beginning with
// "_", else the object image. Null when the slot holds no picture.
const Picture* PictureOfFound(const ImageTable& images, std::string_view name, int index) {
  if (!name.empty() && name.front() == '_') return images.pictureOfOverlay(index);
  return images.pictureOfImage(index);
}

}  // namespace

namespace {

// What a paint draws with: the tiles at the cell size of its zoom.
struct CellPainter {
  const LevelDocument& level;
  const ImageTable& images;
  const ViewState& view;
  int size;             // the cell's side in pixels
  ScaledTiles* scaled;  // null at 32 pixels

  const Picture& Sized(const Picture& tile) const { return scaled ? scaled->Of(tile, size) : tile; }

  bool DrawByName(Picture& target, int x, int y, std::string_view name) const {
    std::string normalised(name);
    const int index = FindImage(images, normalised);
    if (index < 0) return false;
    if (const Picture* picture = PictureOfFound(images, normalised, index)) DrawTile(target, x, y, Sized(*picture), size);
    return true;
  }

  void EmptyFloor(Picture& target, int x, int y) const {
    FillRect(target, x, y, size, size, kEmptyFloorColour);
    DottedOutline(target, x, y, size, size, kGridColour);
  }

  // What a cell shows: its layers' pictures, the oxyd overlay, and the layer
  // drawing starts from. Two cells that look alike are drawn alike.
  struct Look {
    std::array<const Picture*, kKindCount + 1> pictures{};  // floors .. actors, then the overlay
    int lowest = 0;
    bool drawn = false;  // some layer has a picture
    // Every pixel is drawn (not only where the pictures have no magenta):
    // the bottom is a covering layer or the empty floor's square.
    bool opaque() const { return lowest > 0 || !pictures[0] || pictures[0]->spans.Covers(kTile, kTile); }
    friend bool operator==(const Look&, const Look&) = default;
  };
  struct LookHash {
    std::size_t operator()(const Look& look) const {
      std::size_t h = static_cast<std::size_t>(look.lowest);
      for (const Picture* p : look.pictures) h = h * 0x9E3779B97F4A7C15ull + reinterpret_cast<std::uintptr_t>(p);
      return h ^ (h >> 29);
    }
  };

  Look LookOf(int cellIndex) const {
    Look look;
    // A layer whose picture has no magenta in its tile hides the layers
    // beneath it (and the empty floor's square): drawing starts there.
    for (int k = kKindCount - 1; k >= 0; --k) {
      const Picture* picture =
          view.layers(static_cast<ObjectKind>(k)) ? level.cell(static_cast<ObjectKind>(k), cellIndex).picture : nullptr;
      look.pictures[static_cast<std::size_t>(k)] = picture;
      look.drawn = look.drawn || picture != nullptr;
      if (look.lowest == 0 && picture && picture->spans.Covers(kTile, kTile)) look.lowest = k;
    }
    const CellObject& stone = level.cell(ObjectKind::Stones, cellIndex);
    if (view.layers(ObjectKind::Stones) && stone.objectName == std::string_view("st-oxyd")) {
      // The stone's colour picks the overlay by its position in the overlay
      // list; a colour that names no entry (also a negative one) draws none.
      const int colour = ReadInteger(stone.attribute(kAttrColor).view());
      const TextList& overlays = images.overlayNames();
      if (overlays.contains(colour)) {
        std::string normalised(overlays.at(colour));
        const int index = FindImage(images, normalised);
        if (index >= 0) look.pictures[kKindCount] = PictureOfFound(images, normalised, index);
      }
    }
    return look;
  }

  void Draw(Picture& target, int x, int y, const Look& look) const {
    if (look.lowest == 0 && look.pictures[0] == nullptr) EmptyFloor(target, x, y);
    for (int k = look.lowest; k <= kKindCount; ++k)
      if (const Picture* picture = look.pictures[static_cast<std::size_t>(k)]) DrawTile(target, x, y, Sized(*picture), size);
    if (view.gridShown) DottedOutline(target, x, y, size, size, kGridColour);
  }

  bool Cell(Picture& target, int x, int y, int cellIndex) const {
    if (cellIndex < 0 || cellIndex >= kCellCount) return false;
    const Look look = LookOf(cellIndex);
    Draw(target, x, y, look);
    return look.drawn;
  }
};

}  // namespace

bool DrawPictureByName(const ImageTable& images, Picture& target, int x, int y, std::string_view name) {
  std::string normalised(name);
  const int index = FindImage(images, normalised);
  if (index < 0) return false;
  if (const Picture* picture = PictureOfFound(images, normalised, index)) DrawTile(target, x, y, *picture);
  return true;
}

bool DrawCell(const LevelDocument& map, const ImageTable& images, const ViewState& view, Picture& target, int x, int y,
              int cellIndex) {
  return CellPainter{map, images, view, kTile, nullptr}.Cell(target, x, y, cellIndex);
}

void PaintView(const Editor& editor, Picture& view, ScaledTiles* tiles) {
  // While trying, the view shows the copy being tried, with its marks.
  const LevelDocument& level = ShownLevel(editor);
  PaintViewCells(level, editor.images, editor.view, view, tiles);
  PaintViewConnections(editor, view);
  PaintBands(level, editor.view, editor.modes.rubber, view);
  PaintTryMarks(editor, view);
}

void PaintViewCells(const LevelDocument& level, const ImageTable& images, const ViewState& view, Picture& out,
                    ScaledTiles* tiles) {
  const ViewGeometry geometry = GeometryOf(view);
  const int width = std::max(1, geometry.width());
  const int height = std::max(1, geometry.height());
  if (out.width != width || out.height != height) out = Picture(width, height);
  const int size = geometry.cellPixels();
  // A zoomed paint without tiles of its own makes them for this paint alone.
  ScaledTiles once;
  const CellPainter painter{level, images, view, size, size == kTile ? nullptr : tiles ? tiles : &once};
  const int columns = geometry.ColumnsDrawn();
  const int rows = geometry.RowsDrawn();
  // A level repeats a few looks over and over: within this paint, a cell
  // that looks like one drawn before is copied from it whole, which is four
  // times fewer rows to copy than its layers. Only opaque looks are kept (a
  // see-through floor shows what lay there), and only up to 32 pixels a
  // cell, where the cells are many.
  std::unordered_map<CellPainter::Look, Picture, CellPainter::LookHash> drawnLooks;
  const bool keepLooks = size <= kTile;
  // Row by row: a row of cells is a band of the raster that stays in the
  // cache while its cells are drawn, however wide the view.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int gx = view.x + c;
      const int gy = view.y + r;
      // Cells past the grid's edge (a view larger than the grid) are drawn
      // as empty floors rather than read.
      if (!InGrid(gx, gy)) {
        painter.EmptyFloor(out, c * size, r * size);
        continue;
      }
      const CellPainter::Look look = painter.LookOf(CellIndex(gx, gy));
      if (!keepLooks || !look.opaque()) {
        painter.Draw(out, c * size, r * size, look);
        continue;
      }
      auto [it, added] = drawnLooks.try_emplace(look);
      if (added) {
        it->second = Picture(size, size, kEmptyFloorColour);
        painter.Draw(it->second, 0, 0, look);
      }
      CopyOpaque(out, c * size, r * size, it->second);
    }
  }

}

void ShadePastLevel(const LevelDocument& level, const ViewState& view, Picture& out) {
  const ViewGeometry geometry = GeometryOf(view);
  const int size = geometry.cellPixels();
  const int levelRight = std::clamp(level.levelw() - view.x, 0, geometry.ColumnsDrawn()) * size;
  const int levelBottom = std::clamp(level.levelh() - view.y, 0, geometry.RowsDrawn()) * size;
  ShadeBlock(out, levelRight, 0, out.width, out.height);
  ShadeBlock(out, 0, levelBottom, std::min(levelRight, out.width), out.height);
}

void PaintBands(const LevelDocument& level, const ViewState& view, const BandState& rubber, Picture& out) {
  const ViewGeometry geometry = GeometryOf(view);
  PaintBandsOver(level, rubber, out, view.x, view.y, geometry.ColumnsDrawn(), geometry.RowsDrawn(), geometry.cellPixels());
}

void PaintBandsOver(const LevelDocument& level, const BandState& rubber, Picture& target, int firstX, int firstY, int columns,
                    int rows, int cellPixels) {
  const auto highlight = CellsOfBand(level, SelectedBand(level, rubber));
  // A cell's centre in the target's pixels; the cell may lie outside the block.
  auto centreOf = [&](int cell) {
    return std::pair{(CellX(cell) - firstX) * cellPixels + cellPixels / 2, (CellY(cell) - firstY) * cellPixels + cellPixels / 2};
  };
  auto line = [&](int from, int to) {
    const bool marked = highlight && highlight->from == from && highlight->to == to;
    const auto [x0, y0] = centreOf(from);
    const auto [x1, y1] = centreOf(to);
    DrawLine2px(target, x0, y0, x1, y1, marked ? kMarkedLinkColour : kLinkColour);
  };
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const int gx = firstX + c;
      const int gy = firstY + r;
      if (!InGrid(gx, gy)) continue;
      const int cell = CellIndex(gx, gy);
      const CellObject& actor = level.cell(ObjectKind::Actors, cell);
      int from = actor.bandFrom;
      if (from == kNoLink) from = level.cell(ObjectKind::Stones, cell).bandFrom;
      if (from >= 0 && from < kCellCount) line(from, cell);
      const int to = actor.bandTo;
      if (to >= 0 && to < kCellCount) line(cell, to);
    }
  }
}

void PaintPreview(const ImageTable& images, const CurrentItem& current, Picture& preview, Pixel background) {
  if (preview.width != kTile || preview.height != kTile)
    preview = Picture(kTile, kTile, background);
  else
    std::fill(preview.pixels.begin(), preview.pixels.end(), background);
  // Through the level name and back: the same picture, found as any name is.
  std::string levelName;
  if (LevelNameOfImage(images, current.imageIndex, levelName))
    DrawPictureByName(images, preview, 0, 0, levelName);
}

}  // namespace quarrion
