#include "editing/logic_paint.h"

#include "editing/view_geometry.h"

#include <array>
#include <string_view>

#include "editing/editor.h"
#include "editing/try_level.h"
#include "editing/try_mode.h"
#include "editing/viewport.h"
#include "tiles/raster.h"

namespace quarrion {

namespace {

// Five rows of three pixels, the left one in the high bit: the letters of
// the four badge words.
struct Glyph {
  char c;
  std::array<unsigned char, 5> rows;
};
constexpr Glyph kGlyphs[] = {{'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'E', {7, 4, 6, 4, 7}},
                             {'N', {6, 5, 5, 5, 5}}, {'C', {3, 4, 4, 4, 3}}, {'L', {4, 4, 4, 4, 7}},
                             {'S', {3, 4, 2, 1, 6}}, {'D', {6, 5, 5, 5, 6}}, {'F', {7, 4, 6, 4, 4}}};

const Glyph* GlyphOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

void Badge(Picture& target, int x, int y, int cellPixels, std::string_view word) {
  const int width = static_cast<int>(word.size()) * 4 + 1;
  const int left = x + (cellPixels - width) / 2;
  const int top = y + cellPixels - 8;
  FillRect(target, left, top, width, 7, kBadgeColour);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Glyph* g = GlyphOf(word[i]);
    if (!g) continue;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (g->rows[static_cast<std::size_t>(row)] & (4 >> col))
          FillRect(target, left + 1 + static_cast<int>(i) * 4 + col, top + 1 + row, 1, 1, kBadgeInk);
  }
}

}  // namespace

void PaintViewConnections(const Editor& editor, Picture& view) {
  if (!editor.view.connectionsShown) return;
  PaintConnectionsOver(editor.view.connectionLines.Of(ShownLevel(editor), editor.view.layers), view, editor.view.x, editor.view.y,
                       GeometryOf(editor.view).cellPixels());
}

void PaintBadgesOver(const TryLevel& trying, Picture& target, int firstX, int firstY, int cellPixels) {
  for (const auto& [cell, state] : trying.states()) {
    const int x = (CellX(cell) - firstX) * cellPixels, y = (CellY(cell) - firstY) * cellPixels;
    if (x + cellPixels <= 0 || y + cellPixels <= 0 || x >= target.width || y >= target.height) continue;
    Badge(target, x, y, cellPixels, BadgeText(state));
  }
}

void PaintTryMarks(const Editor& editor, Picture& view) {
  const TryLevel* trying = TryCopy(editor.modes);
  if (!trying) return;
  PaintBadgesOver(*trying, view, editor.view.x, editor.view.y, GeometryOf(editor.view).cellPixels());
  for (int i = 0; i < kTryFrameWidth; ++i)
    SolidOutline(view, i, i, view.width - 2 * i, view.height - 2 * i, kTryFrameColour);
}

}  // namespace quarrion
