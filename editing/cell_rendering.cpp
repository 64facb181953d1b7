#include "editing/cell_rendering.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tiles/image_table.h"
#include "tiles/object_names.h"
#include "tiles/raster.h"
#include "model/level_model.h"
#include "model/text_util.h"
#include "editing/editor.h"
#include "editing/rubber_bands.h"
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
void DrawTile(Picture& target, int x, int y, const Picture& tile) {
  if (tile.width < kTile || tile.height < kTile || x < 0 || y < 0 || x > target.width - kTile ||
      y > target.height - kTile) {
    KeyedCopy(target, x, y, tile, 0, 0, kTile, kTile, kMagenta);
    return;
  }
  const Pixel* in = tile.pixels.data();
  Pixel* out = target.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(x);
  const std::size_t inStride = static_cast<std::size_t>(tile.width);
  const std::size_t outStride = static_cast<std::size_t>(target.width);
  const bool spans = tile.spans.found();
  for (int row = 0; row < kTile; ++row, in += inStride, out += outStride) {
    std::size_t first = 0, last = kTile;
    if (spans) {
      const RowSpan& span = tile.spans.row(row);
      last = std::min<std::size_t>(span.last, kTile);
      first = std::min<std::size_t>(span.first, last);
      if (span.solid) {
        if (last - first == kTile)
          std::memcpy(out, in, kTile * sizeof(Pixel));  // a whole row, as most rows are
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

// The picture a found name stands for: an overlay for a name beginning with
// "_", else the object image. Null when the slot holds no picture.
const Picture* PictureOfFound(const ImageTable& images, std::string_view name, int index) {
  if (!name.empty() && name.front() == '_') return images.pictureOfOverlay(index);
  return images.pictureOfImage(index);
}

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
  if (cellIndex < 0 || cellIndex >= kCellCount) return false;
  const Picture* pictures[kKindCount];
  bool drawn = false;
  // A layer whose picture has no magenta in its tile hides the layers
  // beneath it (and the empty floor's square): drawing starts there.
  int lowest = 0;
  for (int k = kKindCount - 1; k >= 0; --k) {
    pictures[k] = view.layers(static_cast<ObjectKind>(k)) ? map.cell(static_cast<ObjectKind>(k), cellIndex).picture : nullptr;
    drawn = drawn || pictures[k] != nullptr;
    if (lowest == 0 && pictures[k] && pictures[k]->spans.Covers(kTile, kTile)) lowest = k;
  }
  if (lowest == 0 && pictures[0] == nullptr) {
    FillRect(target, x, y, kTile, kTile, kEmptyFloorColour);
    DottedOutline(target, x, y, kTile, kTile, kGridColour);
  }
  for (int k = lowest; k < kKindCount; ++k)
    if (pictures[k]) DrawTile(target, x, y, *pictures[k]);
  const CellObject& stone = map.cell(ObjectKind::Stones, cellIndex);
  if (view.layers(ObjectKind::Stones) && stone.objectName == std::string_view("st-oxyd")) {
    // The stone's colour picks the overlay by its position in the overlay
    // list; a colour that names no entry (also a negative one) draws none.
    const int colour = ReadInteger(stone.attribute(kAttrColor).view());
    const TextList& overlays = images.overlayNames();
    if (overlays.contains(colour)) DrawPictureByName(images, target, x, y, overlays.at(colour));
  }
  if (view.gridShown) DottedOutline(target, x, y, kTile, kTile, kGridColour);
  return drawn;
}

void PaintView(const Editor& editor, Picture& view) {
  PaintViewCells(editor.document, editor.images, editor.view, view);
  PaintBands(editor.document, editor.view, editor.modes.rubber, view);
}

void PaintViewCells(const LevelDocument& level, const ImageTable& images, const ViewState& view, Picture& out) {
  if (out.width != kViewColumns * kTile || out.height != kViewRows * kTile)
    out = Picture(kViewColumns * kTile, kViewRows * kTile);
  for (int c = 0; c < kViewColumns; ++c) {
    for (int r = 0; r < kViewRows; ++r) {
      const int gx = view.x + c;
      const int gy = view.y + r;
      // The offsets are clamped into the level, so this holds; a cell
      // outside the grid is drawn as an empty floor rather than read.
      if (InGrid(gx, gy)) {
        DrawCell(level, images, view, out, c * kTile, r * kTile, CellIndex(gx, gy));
      } else {
        FillRect(out, c * kTile, r * kTile, kTile, kTile, kEmptyFloorColour);
        DottedOutline(out, c * kTile, r * kTile, kTile, kTile, kGridColour);
      }
    }
  }
}

void PaintBands(const LevelDocument& level, const ViewState& view, const BandState& rubber, Picture& out) {
  PaintBandsOver(level, rubber, out, view.x, view.y, kViewColumns, kViewRows);
}

void PaintBandsOver(const LevelDocument& level, const BandState& rubber, Picture& target, int firstX, int firstY, int columns,
                    int rows) {
  const auto highlight = CellsOfBand(level, SelectedBand(level, rubber));
  // A cell's centre in the target's pixels; the cell may lie outside the block.
  auto centreOf = [&](int cell) {
    return std::pair{(CellX(cell) - firstX) * kTile + kTile / 2, (CellY(cell) - firstY) * kTile + kTile / 2};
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
