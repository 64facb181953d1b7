/*
 * Turns short strings into filled squares, one for each set bit in a small glyph table. Measuring
 * and drawing share an advance of four font pixels per character, so a label placed by its
 * measured width lands where intended. The outline comes from drawing the whole text eight times,
 * shifted by one pixel, before the ink.
 */
#include "tools/pixel_font.h"

#include <array>

namespace quarrion::tiles {

namespace {

// Five rows of three bits each, the left pixel in the high bit.
struct Glyph {
  char c;
  std::array<unsigned char, 5> rows;
};

constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'?', {6, 1, 2, 0, 2}}, {'!', {2, 2, 2, 0, 2}},
    {'/', {1, 1, 2, 4, 4}}, {'.', {0, 0, 0, 0, 2}}, {'#', {5, 7, 5, 7, 5}}, {'=', {0, 7, 0, 7, 0}},
};

const Glyph* Find(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

void DrawGlyphs(Canvas& canvas, int x, int y, std::string_view text, int scale, Pixel colour) {
  for (char c : text) {
    if (const Glyph* g = Find(c)) {
      // The mask 4 >> col runs 4, 2, 1 from left to right: a row value of 6 fills columns 0 and 1
      // and leaves column 2 untouched.
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (g->rows[static_cast<std::size_t>(row)] & (4 >> col))
            canvas.Rect(x + col * scale, y + row * scale, scale, scale, colour);
    }
    // Advances even when no glyph was found, because LabelWidth counts every character.
    x += 4 * scale;
  }
}

}  // namespace

int LabelWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  // Takes off the gap after the last character: two characters at scale 2 give 2 * 4 * 2 - 2 = 14.
  // Empty text would come out as -scale here, hence the early return.
  return static_cast<int>(text.size()) * 4 * scale - scale;
}

void DrawLabel(Canvas& canvas, int x, int y, std::string_view text, int scale, Pixel ink, Pixel outline) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) DrawGlyphs(canvas, x + dx, y + dy, text, scale, outline);
  // Ink goes last because the shifted copies overlap the letters.
  DrawGlyphs(canvas, x, y, text, scale, ink);
}

void DrawLabelCentred(Canvas& canvas, std::string_view text, int scale, Pixel ink, Pixel outline) {
  const int x = (canvas.width() - LabelWidth(text, scale)) / 2;
  const int y = (canvas.height() - LabelHeight(scale)) / 2;
  DrawLabel(canvas, x, y, text, scale, ink, outline);
}

}  // namespace quarrion::tiles
