#include "editing/rubber_bands.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editing/editor.h"
#include "levelfile/band_text.h"
#include "model/level_document.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

constexpr std::string_view kStep = "Band";

std::string Numbered(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The record's name, an automatic one first when it has none.
std::string NameOf(Editor& editor, ObjectKind kind, int cell, const char* automatic) {
  std::string name(editor.document.cell(kind, cell).attribute(kAttrName).view());
  if (name.empty()) {
    name = Numbered(automatic, editor.rubber.nameCounter++);
    editor.document.SetAttribute(kind, cell, kAttrName, name);
  }
  return name;
}

void SetFrom(LevelDocument& level, ObjectKind kind, int cell, int from) {
  level.SetBandLinks(kind, cell, from, level.cell(kind, cell).bandTo);
}

void SetTo(LevelDocument& level, ObjectKind kind, int cell, int to) {
  level.SetBandLinks(kind, cell, level.cell(kind, cell).bandFrom, to);
}

std::string Label(int number) { return "Rubber " + TwoDigits(number); }

// Lets the names be looked up by a string_view.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The first actor of each name the bands' ends give, row by row and within a
// row from column 0, inside the level. Only those names are looked for, so a
// level of many named actors costs one pass over its actors, whatever the
// bands.
class ActorNames {
 public:
  ActorNames(const LevelDocument& level, const std::vector<std::optional<BandEnds>>& bands) {
    for (const auto& ends : bands) {
      if (!ends) continue;
      first_.emplace(ends->first, -1);
      if (!ends->toStone) first_.emplace(ends->second, -1);
    }
    std::size_t left = first_.size();
    const int width = std::clamp(level.levelw(), 0, kGridSize);
    const int height = std::clamp(level.levelh(), 0, kGridSize);
    for (int y = 0; y < height && left > 0; ++y)
      for (int x = 0; x < width && left > 0; ++x) {
        const CellObject& actor = level.cell(ObjectKind::Actors, CellIndex(x, y));
        if (actor.empty()) continue;
        const auto it = first_.find(actor.attribute(kAttrName).view());
        if (it == first_.end() || it->second >= 0) continue;
        it->second = CellIndex(x, y);
        --left;
      }
  }
  int Find(std::string_view name) const {
    const auto it = first_.find(name);
    return it == first_.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> first_;  // -1 until found
};

std::optional<BandCells> CellsOf(const ActorNames& actors, const std::optional<BandEnds>& ends) {
  if (!ends) return std::nullopt;
  const int from = actors.Find(ends->first);
  if (from < 0) return std::nullopt;
  if (ends->toStone) {
    if (!InGrid(ends->x, ends->y)) return std::nullopt;
    return BandCells{from, CellIndex(ends->x, ends->y), true};
  }
  const int to = actors.Find(ends->second);
  if (to < 0) return std::nullopt;
  return BandCells{from, to, false};
}

}  // namespace

void BandClick(Editor& editor, int cell) {
  if (cell < 0 || cell >= kCellCount) return;
  LevelDocument& level = editor.document;
  BandState& band = editor.rubber;
  // The two clicks of one band are one step, unless something came between them.
  const LevelDocument::Step step(level, kStep, "band");
  if (editor.bandClickState == 0) {
    if (level.cell(ObjectKind::Actors, cell).empty()) return;
    band.text = std::string(kBandPrefix);
    band.text += NameOf(editor, ObjectKind::Actors, cell, "Rub%04d");
    band.text += "\"), ";
    band.firstCell = cell;
    editor.bandClickState = 1;
    return;
  }
  if (!level.cell(ObjectKind::Actors, cell).empty()) {
    band.text += "vexlor.GetNamedObject(\"";
    const std::string name = NameOf(editor, ObjectKind::Actors, cell, "Rub%04d");
    SetFrom(level, ObjectKind::Actors, cell, band.firstCell);
    SetTo(level, ObjectKind::Actors, band.firstCell, cell);
    band.text += name;
    band.text += "\"), 10)";
  } else if (!level.cell(ObjectKind::Stones, cell).empty()) {
    band.text += "vexlor.GetStone(";
    NameOf(editor, ObjectKind::Stones, cell, "Rub%02d");
    SetFrom(level, ObjectKind::Stones, cell, band.firstCell);
    SetTo(level, ObjectKind::Actors, band.firstCell, cell);
    band.text += TwoDigits(CellX(cell)) + "," + TwoDigits(CellY(cell)) + "), 10)";
  } else {
    return;  // the first end stays chosen
  }
  editor.bandClickState = 0;
  level.AppendBand(band.text, Label(level.bands().count() + 1), "10");
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

int SelectedBand(const Editor& editor) {
  const int selected = editor.rubber.selected;
  return selected >= 0 && selected < editor.document.bands().count() ? selected : -1;
}

void SelectBand(Editor& editor, int band) {
  editor.rubber.selected = band >= 0 && band < editor.document.bands().count() ? band : -1;
  if (editor.rubber.selected >= 0) editor.rubber.forceText = editor.document.bands().forces.at(editor.rubber.selected);
  // Links made stale by a renamed end are mended here, as a step of their own.
  const LevelDocument::Step step(editor.document, "Band Links");
  RebuildBandLinks(editor);
  editor.desktop.RefreshControls();
}

void SetBandForce(Editor& editor) {
  const int selected = SelectedBand(editor);
  if (selected < 0) return;
  BandList bands = editor.document.bands();
  TextList forces;
  for (int i = 0; i < bands.count(); ++i) forces.append(i == selected ? editor.rubber.forceText : bands.forces.at(i));
  bands.forces = forces;
  const LevelDocument::Step step(editor.document, "Band Force");
  editor.document.SetBands(bands);
  editor.desktop.RefreshControls();
}

void RemoveSelectedBand(Editor& editor) {
  const int selected = SelectedBand(editor);
  if (selected < 0) return;
  const BandList& old = editor.document.bands();
  BandList bands;
  for (int i = 0; i < old.count(); ++i) {
    if (i == selected) continue;
    bands.texts.append(old.texts.at(i));
    bands.forces.append(old.forces.at(i));
    bands.labels.append(Label(bands.count()));
  }
  const LevelDocument::Step step(editor.document, "Remove Band");
  editor.document.SetBands(bands);
  editor.rubber.selected = -1;
  RebuildBandLinks(editor);
  editor.desktop.RefreshControls();
}

void RemoveAllBands(Editor& editor) {
  const LevelDocument::Step step(editor.document, "Remove All Bands");
  editor.document.SetBands(BandList{});
  editor.rubber.selected = -1;
  RebuildBandLinks(editor);
  editor.desktop.RefreshControls();
}

void RebuildBandLinks(LevelDocument& level) {
  const int width = std::clamp(level.levelw(), 0, kGridSize);
  const int height = std::clamp(level.levelh(), 0, kGridSize);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Stones})
        level.SetBandLinks(kind, CellIndex(x, y), kNoLink, kNoLink);
  std::vector<std::optional<BandEnds>> ends;
  for (int b = 0; b < level.bands().count(); ++b) ends.push_back(ParseBandText(level.bands().texts.at(b)));
  const ActorNames actors(level, ends);
  for (int b = level.bands().count() - 1; b >= 0; --b) {
    const auto cells = CellsOf(actors, ends[static_cast<std::size_t>(b)]);
    if (!cells) continue;
    const ObjectKind far = cells->toStone ? ObjectKind::Stones : ObjectKind::Actors;
    SetFrom(level, far, cells->to, cells->from);
    SetTo(level, ObjectKind::Actors, cells->from, cells->to);
  }
}

void RebuildBandLinks(Editor& editor) {
  RebuildBandLinks(editor.document);
  editor.desktop.InvalidateMapView();
}

std::optional<BandCells> CellsOfBand(const LevelDocument& level, int band) {
  if (band < 0 || band >= level.bands().count()) return std::nullopt;
  const std::vector<std::optional<BandEnds>> ends = {ParseBandText(level.bands().texts.at(band))};
  return CellsOf(ActorNames(level, ends), ends.front());
}

}  // namespace quarrion
