/*
 * Turns the selected cells into a stamp, a stamp into level-file text and back, and sets stamps
 * down on the level. A copy keeps its stamp in the editor's tools and sends the text with a token
 * to the clipboard; a paste takes the kept stamp when that token comes back, and otherwise reads
 * the text. Bands and callbacks refer to objects and functions by name, so placing a stamp settles
 * the names first and lets everything that uses them follow. A stamp's records carry no band
 * links: the band list is the one source, and the links are rebuilt from it after the cells and
 * bands have changed.
 */
#include "editing/clipboard_cells.h"

#include "model/translatable.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "editing/editor.h"
#include "levelfile/band_links.h"
#include "levelfile/function_block_writer.h"
#include "levelfile/level_lines.h"
#include "levelfile/level_writer.h"
#include "levelfile/reader_notes.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

constexpr std::string_view kEol = "\r\n";
// Begins with "--" as the cells heading does, which starts a comment in Lua, so neither line acts
// as a command when the text is put into a level file.
constexpr std::string_view kFunctionsNote = "-- functions called: ";
// The file's layer order, as the writer writes them.
constexpr ObjectKind kWriterOrder[] = {ObjectKind::Actors, ObjectKind::Floors, ObjectKind::Stones, ObjectKind::Items};

// A record can be empty and still have attribute bits set. It counts as occupied, so that emptying
// or moving the selection clears those attributes as well.
bool Occupied(const CellObject& record) { return !record.empty() || record.attributeMask() != 0; }

std::string_view NameOf(const CellObject& record) { return record.attribute(kAttrName).view(); }

// A record without its band links: they are derived from the band list again after every change.
CellObject Unlinked(CellObject record) {
  record.bandFrom = kNoLink;
  record.bandTo = kNoLink;
  return record;
}

// Built from a default record, so the attributes and band links of the object that stood in the
// cell do not survive in it.
CellObject EmptyRecord() {
  CellObject record;
  record.objectName = "no item";
  return record;
}

// The bands both of whose ends lie in the selected cells of the shown
// layers, by their position in the band list, with the ends as they are.
struct BandInside {
  int index = -1;
  BandEnds ends;
};
// Gathers the names of the selected actors, then tests each band against them: the first end must
// be one of these names, the second another such name or a selected cell. With the Actors layer
// hidden the set stays empty and no band qualifies, even one to a selected stone.
std::vector<BandInside> BandsInside(const Editor& editor) {
  const LevelDocument& level = editor.document;
  const Selection& selection = editor.tools.selection;
  const LayersShown& shown = editor.view.layers;
  std::unordered_set<std::string> actorNames;
  if (shown(ObjectKind::Actors))
    for (int cell = 0; cell < kCellCount; ++cell)
      if (selection.contains(cell) && !level.cell(ObjectKind::Actors, cell).empty())
        actorNames.emplace(NameOf(level.cell(ObjectKind::Actors, cell)));
  std::vector<BandInside> inside;
  for (int i = 0; i < level.bands().count(); ++i) {
    const auto ends = ParseBandText(level.bands().texts.at(i));
    // An actor without a name puts the empty name into the set, so an empty end is turned away
    // before the lookup could find it.
    if (!ends || ends->first.empty() || !actorNames.contains(ends->first)) continue;
    // A stone end is a cell, so its position alone decides; what stands in that cell is not looked
    // at.
    const bool second = ends->toStone ? shown(ObjectKind::Stones) && selection.contains(ends->x, ends->y)
                                      : !ends->second.empty() && actorNames.contains(ends->second);
    if (second) inside.push_back({i, *ends});
  }
  return inside;
}

// The band list less the bands at these positions, labelled anew.
BandList WithoutBands(const BandList& bands, const std::vector<BandInside>& gone) {
  BandList kept;
  for (int i = 0; i < bands.count(); ++i) {
    if (std::any_of(gone.begin(), gone.end(), [i](const BandInside& b) { return b.index == i; })) continue;
    kept.texts.append(bands.texts.at(i));
    // The numbers run over the kept bands, not the old positions: with the second of three bands
    // gone, the third is labelled as the second.
    kept.labels.append("Rubber " + TwoDigits(kept.count()));
    kept.forces.append(bands.forces.at(i));
  }
  return kept;
}

// Empties the selected cells of the shown layers and takes the bands between them away.
void EmptySelection(Editor& editor) {
  LevelDocument& level = editor.document;
  // Found before the cells are emptied: BandsInside reads the actors' names from the level, and
  // after the loop there would be none left to match.
  const std::vector<BandInside> bands = BandsInside(editor);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!editor.tools.selection.contains(cell)) continue;
    for (const ObjectKind kind : kAllKinds)
      if (editor.view.layers(kind) && Occupied(level.cell(kind, cell))) level.SetCell(kind, cell, EmptyRecord());
  }
  if (!bands.empty()) level.SetBands(WithoutBands(level.bands(), bands));
  // Runs even when no band was taken away: a band with one end outside the selection stays in the
  // list, though the object at its other end may be gone.
  RebuildBandLinks(level);
}

// The edits below call this once, after their last change to the level and the selection, so that
// the map, the mini map and the controls show the same state.
void Redraw(Editor& editor) {
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

// Two draws from the system's random source, joined as decimal digits. The word tells this
// editor's copies from those of another editor running beside it.
std::string RandomWord() {
  std::random_device device;
  return std::to_string(device()) + std::to_string(device());
}

}  // namespace

// Stores everything relative to the upper left corner of the selection's bounds. With the cells
// (4, 2) to (6, 3) selected, the object at (5, 3) gets dx 1 and dy 1. A selection with gaps keeps
// the size of its bounds, while shape and cells hold selected cells alone.
Stamp TakeStamp(const Editor& editor) {
  Stamp stamp;
  const Selection& selection = editor.tools.selection;
  const CellBounds b = selection.bounds();
  if (selection.empty()) return stamp;
  stamp.width = b.width();
  stamp.height = b.height();
  // The row length in an offset is kGridSize whatever the stamp's width, so that MoveSelection
  // gets dx and dy back by remainder and division: in rows of 100, dx 2 and dy 1 make 102.
  for (int y = b.top; y <= b.bottom; ++y)
    for (int x = b.left; x <= b.right; ++x)
      if (selection.contains(x, y)) stamp.shape.push_back((x - b.left) + kGridSize * (y - b.top));
  std::sort(stamp.shape.begin(), stamp.shape.end());
  std::unordered_set<std::string> called;
  // The order of the cells matters later: of two objects in the stamp with the same name,
  // PlaceStamp treats the earlier one as the one that others aim at.
  for (const ObjectKind kind : kWriterOrder) {
    if (!editor.view.layers(kind)) continue;
    const std::vector<CellObject>& layer = editor.document.layer(kind);
    for (int x = b.left; x <= b.right; ++x)
      for (int y = b.top; y <= b.bottom; ++y) {
        const CellObject& record = layer[static_cast<std::size_t>(CellIndex(x, y))];
        if (record.empty() || !selection.contains(x, y)) continue;
        stamp.cells.push_back({x - b.left, y - b.top, kind, Unlinked(record)});
        // A target is taken as a function's name only under the action "callback". The set holds
        // each name once, however many objects call it.
        if (record.attribute(kAttrAction).view() == "callback" && !record.attribute(kAttrTarget).view().empty())
          called.emplace(record.attribute(kAttrTarget).view());
      }
  }
  for (BandInside& band : BandsInside(editor)) {
    // Only a stone end is a place and needs shifting; actor ends are names. With the corner at
    // (10, 5), a stone at (12, 7) becomes (2, 2).
    if (band.ends.toStone) {
      band.ends.x -= b.left;
      band.ends.y -= b.top;
    }
    stamp.bands.push_back({band.ends, ReadInteger(editor.document.bands().forces.at(band.index))});
  }
  const FunctionList& functions = editor.document.functions();
  // Erasing both tests the name and strikes it off, so of two functions with one name the first is
  // taken. A called name that no function has is passed over.
  for (int i = 0; i < functions.count(); ++i)
    if (called.erase(std::string(functions.at(i).name.view())) > 0) stamp.functions.push_back(functions.at(i));
  return stamp;
}

// The heading carries the size because the object lines alone could not show empty rows and
// columns at the selection's edge.
std::string StampText(const Stamp& stamp, const ImageTable& images, LuaForm form) {
  std::string out;
  out.reserve(64 + stamp.cells.size() * 40);
  out += kCellsHeading;
  out += std::to_string(stamp.width) + " x " + std::to_string(stamp.height);
  out += kEol;
  // Each image's name is looked up once, however many cells use it. An image without a literal is
  // remembered as empty text, and its objects are left out of the text, though the stamp still has
  // them.
  std::unordered_map<int, std::string> literals;
  for (const StampCell& cell : stamp.cells) {
    auto [it, added] = literals.try_emplace(cell.record.imageIndex);
    if (added) it->second = LevelNameLiteral(images, cell.record.imageIndex);
    if (!it->second.empty()) AppendObjectLine(out, cell.kind, it->second, cell.dx, cell.dy, cell.record, form);
  }
  for (const StampBand& band : stamp.bands)
    if (const auto line = FormatBandLine(ComposeBandText(band.ends, band.force), TwoDigits(band.force))) {
      out += *line;
      out += kEol;
    }
  if (!stamp.functions.empty()) {
    out += kFunctionsNote;
    for (std::size_t i = 0; i < stamp.functions.size(); ++i)
      out += (i == 0 ? "" : ", ") + std::string(stamp.functions[i].name.view());
    out += kEol;
    for (const LevelFunction& function : stamp.functions) AppendFunctionBlock(out, function, form);
  }
  return out;
}

// Lets the level reader do the parsing and lifts the result out of the scratch level. Text without
// the heading is accepted too: the stamp then runs from (0, 0) to its farthest object, so a last
// object at (4, 2) gives 5 x 3. Unlike TakeStamp's, the shape holds just the cells with an object,
// since the text says nothing of empty selected ones.
Stamp ReadStamp(const ImageTable& images, std::string_view text, std::mt19937& random, LevelDocument* into) {
  Stamp stamp;
  // A level of its own to read into, with no floor laid: only what the text holds is in it.
  std::unique_ptr<LevelDocument> own;
  if (!into) own = std::make_unique<LevelDocument>();
  LevelDocument* scratch = into ? into : own.get();
  // Made before Reset and held until the return, so it spans the emptying, the reading and the
  // taking of the cells.
  const LevelDocument::Unrecorded reading(*scratch);
  scratch->Reset(-1, nullptr, "");
  // The reader's notes go into a log that ends with this call, so they do not appear in the
  // editor's own.
  Log log;
  ReadLevelLines(*scratch, images, text, random, log);
  int width = 0, height = 0;
  if (StartsWith(text, kCellsHeading)) {
    const std::string_view size = text.substr(kCellsHeading.size());
    width = ReadInteger(size);
    // In "12 x 7" the separator is at 2 and the height is read from position 5. It must begin
    // within the first eight characters, so that the same letters further down the text are not
    // taken for the heading's.
    const std::size_t by = size.find(" x ");
    if (by != std::string_view::npos && by < 8) height = ReadInteger(size.substr(by + 3));
  }
  // A size that is missing, zero or larger than the grid counts as no size at all, and the objects
  // then decide it.
  const bool sized = width > 0 && height > 0 && width <= kGridSize && height <= kGridSize;
  // One flag for all layers, so a cell with both a floor and a stone enters the shape once.
  std::vector<bool> covered(kCellCount, false);
  // Room for an object a line, as most lines are.
  stamp.cells.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                                            static_cast<std::size_t>(kKindCount * kCellCount)));
  for (const ObjectKind kind : kWriterOrder) {
    const std::vector<CellObject>& layer = scratch->layer(kind);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (layer[static_cast<std::size_t>(cell)].empty()) continue;
      const int x = CellX(cell), y = CellY(cell);
      if (sized && (x >= width || y >= height)) continue;
      // The scratch level is emptied before its next reading: its records move into the stamp.
      stamp.cells.push_back({x, y, kind, Unlinked(scratch->TakeCell(kind, cell))});
      covered[static_cast<std::size_t>(cell)] = true;
      if (!sized) {
        stamp.width = std::max(stamp.width, x + 1);
        stamp.height = std::max(stamp.height, y + 1);
      }
    }
  }
  if (sized) {
    stamp.width = width;
    stamp.height = height;
  }
  for (int cell = 0; cell < kCellCount; ++cell)
    if (covered[static_cast<std::size_t>(cell)]) stamp.shape.push_back(cell);
  // Bands and functions are taken as the text has them, without regard to the heading's size; a
  // band text that does not parse is left out.
  for (int i = 0; i < scratch->bands().count(); ++i)
    if (const auto ends = ParseBandText(scratch->bands().texts.at(i)))
      stamp.bands.push_back({*ends, ReadInteger(scratch->bands().forces.at(i))});
  for (int i = 0; i < scratch->functions().count(); ++i) stamp.functions.push_back(scratch->functions().at(i));
  return stamp;
}

void CopySelection(Editor& editor) {
  if (editor.tools.selection.empty()) return;
  auto stamp = std::make_shared<const Stamp>(TakeStamp(editor));
  ClipboardContent content;
  content.text = StampText(*stamp, editor.images, editor.settings.luaForm);
  // The word is drawn at the first copy and kept, while the count rises with each copy. So an
  // older copy of this same editor, should it come back to the clipboard, does not match the stamp
  // kept now.
  if (editor.tools.copiedToken.empty()) editor.tools.copiedToken = RandomWord();
  content.own = "quarrion-cells " + editor.tools.copiedToken + " " + std::to_string(++editor.tools.copies);
  editor.tools.copied = std::move(stamp);
  editor.tools.copiedOwn = content.own;
  editor.desktop.SetClipboard(content);
}

void CutSelection(Editor& editor) {
  if (editor.tools.selection.empty()) return;
  // Copying comes first because it reads the cells that EmptySelection clears, and it stays
  // outside the step, which covers changes to the level alone.
  CopySelection(editor);
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Cut"));
  EmptySelection(editor);
  Redraw(editor);
}

// The kept stamp and the clipboard stay as they are, so an earlier copy can still be pasted
// afterwards.
void DeleteSelection(Editor& editor) {
  if (editor.tools.selection.empty()) return;
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Delete"));
  EmptySelection(editor);
  Redraw(editor);
}

void StartPaste(Editor& editor) {
  const ClipboardContent content = editor.desktop.Clipboard();
  std::shared_ptr<const Stamp> stamp;
  // The kept stamp is preferred because the text holds less: objects without a name literal and
  // selected cells without an object are missing from it.
  if (editor.tools.copied && !content.own.empty() && content.own == editor.tools.copiedOwn) {
    stamp = editor.tools.copied;
  } else {
    // Made for the first text that needs reading and then kept; ReadStamp empties it before each
    // use.
    if (!editor.tools.pasteScratch) editor.tools.pasteScratch = std::make_unique<LevelDocument>();
    auto read = std::make_shared<Stamp>(ReadStamp(editor.images, content.text, editor.random, editor.tools.pasteScratch.get()));
    // Returns before the stamp is replaced, so one already under the pointer stays there.
    if (read->cells.empty()) {
      editor.log.Append("the clipboard holds no cells to paste.");
      editor.desktop.RefreshControls();
      return;
    }
    stamp = std::move(read);
  }
  // The ownership is shared with the copied stamp, so a new copy made meanwhile does not pull this
  // one away.
  editor.tools.stamp = std::move(stamp);
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

namespace {

// FreeName over any set or map of names.
template <typename Names>
std::string FreeNameIn(std::string_view name, const Names& taken) {
  if (!taken.contains(name)) return std::string(name);
  // Ends because a finite set cannot hold every number.
  for (int n = 2;; ++n) {
    const std::string suffix = "_" + std::to_string(n);
    // The name is cut to what the suffix leaves, not the other way round: of 31 characters "_2"
    // leaves 29 and "_10" leaves 28.
    std::string candidate(name.substr(0, CharacterPrefix(name, Text32::kCapacity - suffix.size())));
    candidate += suffix;
    if (!taken.contains(candidate)) return candidate;
  }
}

}  // namespace

std::string FreeName(std::string_view name, const NameSet& taken) { return FreeNameIn(name, taken); }

// Works in passes that build on each other: mark what will be overwritten, gather the names that
// stay, place the objects, then turn targets, bands and functions to the new names. With a "door1"
// elsewhere in the level, a pasted "door1" becomes "door1_2" and a pasted switch aiming at it
// follows.
void PlaceStamp(Editor& editor, const Stamp& stamp, int x0, int y0) {
  LevelDocument& level = editor.document;
  // Only the level's cells are written into its file: the stamp's cells past
  // its edge are left out.
  const LevelDocument::Step step(level, QT_TRANSLATE_NOOP("Step", "Paste"));
  // The names the level keeps: those of the records the paste overwrites go.
  std::vector<std::uint8_t> overwritten(static_cast<std::size_t>(kKindCount * kCellCount), 0);
  std::size_t named = 0;  // the stamp's objects with a name
  for (const StampCell& cell : stamp.cells) {
    const int x = x0 + cell.dx, y = y0 + cell.dy;
    // The flags are kept for each layer apart: a pasted stone frees the name of the stone beneath
    // it, but not that of an actor in the same cell.
    if (level.InLevel(x, y) && editor.view.layers(cell.kind))
      overwritten[static_cast<std::size_t>(static_cast<int>(cell.kind) * kCellCount + CellIndex(x, y))] = 1;
    named += (cell.record.attributeMask() & (1u << kAttrName)) != 0;
  }
  // Each name taken, and whether it is one of the stamp's placed as it is:
  // a later object of the stamp with that name is renamed, and what the
  // stamp aims at the name stays aimed at the first.
  std::unordered_map<std::string, bool, NameHash, std::equal_to<>> taken;
  taken.reserve(2 * named + 64);
  // Hidden layers count as well: the paste leaves their objects alone, so their names stay taken.
  for (const ObjectKind kind : kAllKinds) {
    const std::vector<CellObject>& layer = level.layer(kind);
    for (int cell = 0; cell < kCellCount; ++cell) {
      const CellObject& record = layer[static_cast<std::size_t>(cell)];
      if ((record.attributeMask() & (1u << kAttrName)) != 0 &&
          !overwritten[static_cast<std::size_t>(static_cast<int>(kind) * kCellCount + cell)])
        taken.try_emplace(std::string(NameOf(record)), false);
    }
  }
  // A name of the stamp whose first object got another: that one. The
  // pasted objects aiming at the name aim at that object.
  std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> renamed;
  KeptCount logged;  // a stamp of thousands of names logs the first thousand
  bool linked = !stamp.bands.empty();
  for (const StampCell& cell : stamp.cells) {
    const int x = x0 + cell.dx, y = y0 + cell.dy;
    if (!level.InLevel(x, y) || !editor.view.layers(cell.kind)) continue;
    // Bands tie actors and stones, so a paste of floors and items without bands spares the
    // rebuild.
    linked = linked || cell.kind == ObjectKind::Actors || cell.kind == ObjectKind::Stones;
    const std::string_view name = NameOf(cell.record);
    if (name.empty()) {
      level.SetCell(cell.kind, CellIndex(x, y), cell.record);
      continue;
    }
    // Looks the name up and claims it in one go. When it was there already, the flag tells by
    // whom: true for an earlier object of the stamp, false for the level or for a name made up
    // below.
    const auto [known, added] = taken.try_emplace(std::string(name), true);
    if (added) {
      level.SetCell(cell.kind, CellIndex(x, y), cell.record);
      level.AppendReferrer(name);
      continue;
    }
    // The first object of the stamp with a name gets the new name the
    // others aiming at it follow; a later one with it, only its own.
    const bool first = !known->second;
    std::string free = FreeNameIn(name, taken);
    if (logged.Take())
      editor.log.Append("the name " + std::string(name) + " is taken; the pasted object is named " + free + ".");
    // With "a" in the level and twice in the stamp, the two become "a_2" and "a_3". Both count as
    // first, but emplace keeps the entry it has, so what aims at "a" follows "a_2".
    if (first) renamed.emplace(std::string(name), free);
    CellObject record = cell.record;
    record.SetAttribute(kAttrName, free);
    level.SetCell(cell.kind, CellIndex(x, y), record);
    level.AppendReferrer(free);
    // Stands last because it moves the text out of free. The false makes a later object of the
    // stamp that had this very name give way and take its followers along.
    taken.try_emplace(std::move(free), false);
  }
  if (logged.more() > 0) editor.log.Append(MoreLinesLikeThese(logged.more()));
  // What the pasted objects aim at among themselves follows their new names.
  if (!renamed.empty())
    for (const StampCell& cell : stamp.cells) {
      // Needs a pass of its own: an object may come in the stamp before the one it aims at, and
      // the new names are all known only now.
      const int x = x0 + cell.dx, y = y0 + cell.dy;
      if (!level.InLevel(x, y) || !editor.view.layers(cell.kind)) continue;
      const std::string_view target = cell.record.attribute(kAttrTarget).view();
      if (target.empty()) continue;
      const auto it = renamed.find(target);
      if (it != renamed.end()) level.SetAttribute(cell.kind, CellIndex(x, y), kAttrTarget, it->second);
    }
  auto nameNow = [&renamed](const std::string& name) -> std::string {
    const auto it = renamed.find(name);
    return it == renamed.end() ? name : it->second;
  };
  for (const StampBand& band : stamp.bands) {
    BandEnds ends = band.ends;
    ends.first = nameNow(ends.first);
    // A stone end is counted from the clicked cell again, and a band whose stone would fall off
    // the grid is dropped whole.
    if (ends.toStone) {
      ends.x += x0;
      ends.y += y0;
      if (!InGrid(ends.x, ends.y)) continue;
    } else {
      ends.second = nameNow(ends.second);
    }
    level.AppendBand(ComposeBandText(ends, band.force), "Rubber " + TwoDigits(level.bands().count() + 1),
                     TwoDigits(band.force));
  }
  for (const LevelFunction& function : stamp.functions) {
    if (level.functions().FindByName(function.name.view())) continue;  // the level's own is called
    const int position = level.CreateFunction(editor.log);
    LevelFunction copy = function;
    // The number is one more than the position, whatever number the function had where it was
    // copied.
    copy.number = position + 1;
    level.SetFunction(position, copy);
  }
  if (linked) RebuildBandLinks(level);
  Redraw(editor);
}

// Lifts the selection as a stamp, empties its cells and sets it down shifted. No names are checked
// as in PlaceStamp, since the same objects leave before they return.
void MoveSelection(Editor& editor, int dx, int dy) {
  Selection& selection = editor.tools.selection;
  if (selection.empty() || (dx == 0 && dy == 0)) return;
  LevelDocument& level = editor.document;
  const Stamp stamp = TakeStamp(editor);
  const CellBounds b = selection.bounds();
  // The cells stop at the level's edge: past it they would not be written.
  dx = std::clamp(dx, -b.left, std::max(-b.left, std::min(level.levelw(), kGridSize) - 1 - b.right));
  // In a level 25 cells high with rows 20 to 22 selected, the most dy can be is 25 - 1 - 22 = 2.
  // The outer max matters when the selection is taller than the level: the upper bound would fall
  // below the lower one, which std::clamp does not allow.
  dy = std::clamp(dy, -b.top, std::max(-b.top, std::min(level.levelh(), kGridSize) - 1 - b.bottom));
  // Asked again because the clamping may have used the whole move up, and then no step should be
  // made.
  if (dx == 0 && dy == 0) return;
  // A band to a moved stone names the stone where it goes.
  BandList bands;
  bool bandsMoved = false;
  // Goes through all bands, not just those BandsInside finds: a band from an actor that stays must
  // follow a stone that moves. Actor ends are names and need nothing.
  for (int i = 0; i < level.bands().count(); ++i) {
    std::string text = level.bands().texts.at(i);
    auto ends = ParseBandText(text);
    if (ends && ends->toStone && editor.view.layers(ObjectKind::Stones) && selection.contains(ends->x, ends->y) &&
        InGrid(ends->x + dx, ends->y + dy)) {
      ends->x += dx;
      ends->y += dy;
      text = ComposeBandText(*ends, ReadInteger(level.bands().forces.at(i)));
      bandsMoved = true;
    }
    bands.texts.append(text);
    bands.labels.append(level.bands().labels.at(i));
    bands.forces.append(level.bands().forces.at(i));
  }
  const LevelDocument::Step step(level, QT_TRANSLATE_NOOP("Step", "Move"));
  // All cells are emptied before one is set. Moving two neighbours by one cell puts the first
  // where the second stood, and emptying in turns would wipe it again.
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!selection.contains(cell)) continue;
    for (const ObjectKind kind : kAllKinds)
      if (editor.view.layers(kind) && Occupied(level.cell(kind, cell))) level.SetCell(kind, cell, EmptyRecord());
  }
  // Only the stamp's objects are written, so a target cell keeps what it holds where the selection
  // had nothing.
  for (const StampCell& cell : stamp.cells) {
    const int x = b.left + cell.dx + dx, y = b.top + cell.dy + dy;
    if (InGrid(x, y)) level.SetCell(cell.kind, CellIndex(x, y), cell.record);
  }
  if (bandsMoved) level.SetBands(bands);
  RebuildBandLinks(level);
  Selection moved;
  // Built from the shape and not from the objects, so that selected empty cells move along too.
  for (const int offset : stamp.shape) {
    const int x = b.left + offset % kGridSize + dx, y = b.top + offset / kGridSize + dy;
    if (InGrid(x, y)) moved.Set(CellIndex(x, y), true);
  }
  selection = moved;
  Redraw(editor);
}

// One press does one thing: dropping the stamp leaves the selection, and a second press then
// empties it.
void EscapeOnMap(Editor& editor) {
  if (editor.tools.stamp) {
    editor.tools.stamp.reset();
    editor.desktop.InvalidateMapView();
    editor.desktop.RefreshControls();
  } else if (!editor.tools.selection.empty()) {
    SelectNone(editor);
  }
}

}  // namespace quarrion
