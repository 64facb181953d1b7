#pragma once
// Cut, Copy, Paste, Delete and Move of the selected cells. What a copy takes
// is a stamp: the objects of the selected cells in the layers shown, with all
// their attributes, the bands both of whose ends are among them, and the
// functions their callbacks name, relative to the selection's corner. The
// clipboard carries it as the level file's own lines (what the writer would
// write, at coordinates from the selection's corner), so a paste works into
// another editor and into a text editor; beside them a token of this editor
// names the stamp it keeps, for a paste of exactly the cells copied.

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "levelfile/band_text.h"
#include "levelfile/lua_form.h"
#include "model/level_model.h"

namespace quarrion {

struct Editor;
class ImageTable;
class LevelDocument;

struct StampCell {
  int dx = 0;
  int dy = 0;
  ObjectKind kind = ObjectKind::Floors;
  CellObject record;
};

struct StampBand {
  BandEnds ends;  // a stone end relative to the stamp's corner
  int force = 10;
};

struct Stamp {
  int width = 0;
  int height = 0;
  std::vector<int> shape;  // dx + kGridSize * dy of every cell the stamp covers
  std::vector<StampCell> cells;
  std::vector<StampBand> bands;
  std::vector<LevelFunction> functions;
};

// The first line of the clipboard's text: "-- Quarrion cells: 12 x 7".
constexpr std::string_view kCellsHeading = "-- Quarrion cells: ";

// What the selection holds, in the layers shown.
Stamp TakeStamp(const Editor& editor);
// The stamp as the level file's lines, in the form the editor writes levels in.
std::string StampText(const Stamp& stamp, const ImageTable& images, LuaForm form = LuaForm::Lua4);
// The objects, bands and functions of a text of level lines; the stamp's
// size is the heading's, else from its corner cell (0, 0) to its last object.
// The text is read into scratch, a level of its own that is emptied first
// (its records then move into the stamp); without one a new level is made
// for the reading.
Stamp ReadStamp(const ImageTable& images, std::string_view text, std::mt19937& random, LevelDocument* scratch = nullptr);

// Edit > Copy: the stamp onto the clipboard. Nothing selected: nothing happens.
void CopySelection(Editor& editor);
// Edit > Cut: Copy, then Delete as the step "Cut".
void CutSelection(Editor& editor);
// Edit > Delete: the selected cells of the shown layers emptied, with the
// bands between them, as the step "Delete".
void DeleteSelection(Editor& editor);
// Edit > Paste: the clipboard's cells become the stamp under the pointer.
void StartPaste(Editor& editor);
// A click with a stamp: its cells placed with their corner at cell (x, y),
// as the step "Paste". A name that would occur twice after the paste (the
// level keeps it elsewhere, or the stamp has it twice) gets a free suffix
// ("door1" becomes "door1_2"), and the log says so.
void PlaceStamp(Editor& editor, const Stamp& stamp, int x, int y);
// The selected cells moved by (dx, dy), as the step "Move"; the selection goes with them.
void MoveSelection(Editor& editor, int dx, int dy);
// Escape: a paste under way ends, else the selection is emptied.
void EscapeOnMap(Editor& editor);

// Names, searched for without copying the text searched for.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

// A name none of the names taken is: the name itself, else it with "_2",
// "_3", ... after it, cut to the 31 characters a field holds.
std::string FreeName(std::string_view name, const NameSet& taken);

}  // namespace quarrion
