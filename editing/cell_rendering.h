#pragma once
// Drawing of map cells, the current item preview and single pictures by name
// into the core's rasters. The shell shows those rasters unchanged.
//
// Every picture is 32 x 32 pixels with magenta RGB(255, 0, 255) as the
// transparent colour, so stones, items and actors show the floor beneath them.
// Nothing is cached between paints: a paint reads the level as it is.

#include <string_view>

#include "tiles/picture.h"

namespace quarrion {

struct Editor;
class ImageTable;
class LevelDocument;
struct BandState;
struct ViewState;
struct CurrentItem;
class ScaledTiles;

constexpr Pixel kEmptyFloorColour = Rgb(64, 64, 64);  // a cell without a floor picture
constexpr Pixel kGridColour = Rgb(0, 0, 0);           // dotted: empty-floor outline and grid lines
constexpr Pixel kLinkColour = Rgb(255, 64, 0);        // a rubber band
constexpr Pixel kMarkedLinkColour = Rgb(64, 255, 0);  // the band selected in the rubber-band window

// Draws the picture of the name with its top-left pixel at (x, y) of target.
// The name is normalised first (a level-file spelling finds its image); a name
// beginning with "_" is an overlay. Returns false, drawing nothing, when the
// name names no image; true when it does (also when that image has no picture).
bool DrawPictureByName(const ImageTable& images, Picture& target, int x, int y, std::string_view name);

// Draws one map cell (grid cell index 0..9999) with its top-left pixel at
// (x, y): the dark grey square with a dotted outline when there is no floor
// picture, the layers floors, stones, items, actors, the oxyd overlay chosen by
// an "st-oxyd" stone's color attribute, and the grid outline when the grid is
// shown. Returns whether any layer had a picture. A cell index outside the
// grid draws nothing and returns false.
bool DrawCell(const LevelDocument& level, const ImageTable& images, const ViewState& view, Picture& target, int x, int y,
              int cellIndex);

// Paints the whole view into view, which becomes the view's size in pixels
// (640 x 416 for 20 x 13 cells at 100 %): view cell (c, r) shows grid cell
// (view.x + c, view.y + r) at pixel (s c, s r) for the zoom's cell side s, a
// cell cut by the right or bottom edge as far as it reaches. The view always
// draws all its cells, whatever the map size. The connections, when shown,
// are drawn over the cells and the rubber bands over them. While trying, the
// view shows the tried copy, its badges and a frame. A zoomed paint takes its
// tiles from tiles, which keeps them for the next one (without it, it makes
// them each time).
void PaintView(const Editor& editor, Picture& view, ScaledTiles* tiles = nullptr);
// The same cells into out without the bands: what the map picture shows, taken as the
// view is drawn before its bands.
void PaintViewCells(const LevelDocument& level, const ImageTable& images, const ViewState& view, Picture& out,
                    ScaledTiles* tiles = nullptr);
// Past the level's right and bottom edges (a view larger than the level, or
// at a small zoom) the painted view shows the grid in a shade: the level file
// holds only the level's cells, and a click there places nothing. The map
// view does this after PaintView; the map picture shows the cells as they are.
void ShadePastLevel(const LevelDocument& level, const ViewState& view, Picture& out);
// The rubber bands over the painted view out: a line two pixels wide from cell
// centre to cell centre for each link of a view cell, towards ends beyond the
// view too, the selected band in the marked colour. PaintView ends with it.
void PaintBands(const LevelDocument& level, const ViewState& view, const BandState& rubber, Picture& out);
// The same over any block of columns x rows grid cells of cellPixels whose
// top-left cell, (firstX, firstY), lies at pixel (0, 0) of target:
// PaintBands is this over the view's cells from the view offsets.
void PaintBandsOver(const LevelDocument& level, const BandState& rubber, Picture& target, int firstX, int firstY, int columns,
                    int rows, int cellPixels = 32);

// Paints the current item preview into preview, which becomes 32 x 32: the
// background, then the current image when the current image index names one.
void PaintPreview(const ImageTable& images, const CurrentItem& current, Picture& preview, Pixel background);

}  // namespace quarrion
