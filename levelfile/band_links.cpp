#include "levelfile/band_links.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "levelfile/band_text.h"
#include "model/level_document.h"

namespace quarrion {

namespace {

void SetFrom(LevelDocument& level, ObjectKind kind, int cell, int from) {
  level.SetBandLinks(kind, cell, from, level.cell(kind, cell).bandTo);
}

void SetTo(LevelDocument& level, ObjectKind kind, int cell, int to) {
  level.SetBandLinks(kind, cell, level.cell(kind, cell).bandFrom, to);
}

// The first actor of each name, row by row and within a row from column 0,
// inside the level: the ends of every band are found in it.
class ActorNames {
 public:
  explicit ActorNames(const LevelDocument& level) {
    const int width = std::clamp(level.levelw(), 0, kGridSize);
    const int height = std::clamp(level.levelh(), 0, kGridSize);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const CellObject& actor = level.cell(ObjectKind::Actors, CellIndex(x, y));
        if (!actor.empty()) first_.emplace(std::string(actor.attribute(kAttrName).view()), CellIndex(x, y));
      }
  }
  int Find(const std::string& name) const {
    const auto it = first_.find(name);
    return it == first_.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<std::string, int> first_;  // emplace keeps the first of a name
};

std::optional<BandCells> CellsOf(const ActorNames& actors, std::string_view text) {
  const auto ends = ParseBandText(text);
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

void RebuildBandLinks(LevelDocument& level) {
  const int width = std::clamp(level.levelw(), 0, kGridSize);
  const int height = std::clamp(level.levelh(), 0, kGridSize);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Stones})
        level.SetBandLinks(kind, CellIndex(x, y), kNoLink, kNoLink);
  const ActorNames actors(level);
  for (int b = level.bands().count() - 1; b >= 0; --b) {
    const auto cells = CellsOf(actors, level.bands().texts.at(b));
    if (!cells) continue;
    const ObjectKind far = cells->toStone ? ObjectKind::Stones : ObjectKind::Actors;
    SetFrom(level, far, cells->to, cells->from);
    SetTo(level, ObjectKind::Actors, cells->from, cells->to);
  }
}

std::optional<BandCells> CellsOfBand(const LevelDocument& level, int band) {
  if (band < 0 || band >= level.bands().count()) return std::nullopt;
  return CellsOf(ActorNames(level), level.bands().texts.at(band));
}

}  // namespace quarrion
