#include "levelfile/band_links.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

void RebuildBandLinks(LevelDocument& level) {
  const int width = std::clamp(level.levelw(), 0, kGridSize);
  const int height = std::clamp(level.levelh(), 0, kGridSize);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Stones})
        level.SetBandLinks(kind, CellIndex(x, y), kNoLink, kNoLink);
  std::vector<std::optional<BandEnds>> ends;
  ends.reserve(static_cast<std::size_t>(level.bands().count()));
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

std::optional<BandCells> CellsOfBand(const LevelDocument& level, int band) {
  if (band < 0 || band >= level.bands().count()) return std::nullopt;
  const std::vector<std::optional<BandEnds>> ends = {ParseBandText(level.bands().texts.at(band))};
  return CellsOf(ActorNames(level, ends), ends.front());
}

}  // namespace quarrion
