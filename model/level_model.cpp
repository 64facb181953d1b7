#include "model/level_model.h"

#include "model/text_util.h"

namespace quarrion {

std::string_view DisplayName(ObjectKind kind) {
  static constexpr std::array<std::string_view, kKindCount> names = {"Floors", "Stones", "Items", "Actors"};
  return names[static_cast<std::size_t>(kind)];
}

std::string_view NamePrefix(ObjectKind kind) {
  static constexpr std::array<std::string_view, kKindCount> prefixes = {"fl-", "st-", "it-", "ac-"};
  return prefixes[static_cast<std::size_t>(kind)];
}

std::optional<ObjectKind> KindFromPrefix(std::string_view name) {
  if (StartsWith(name, "st-")) return ObjectKind::Stones;
  if (StartsWith(name, "it-")) return ObjectKind::Items;
  if (StartsWith(name, "fl-")) return ObjectKind::Floors;
  if (StartsWith(name, "ac-")) return ObjectKind::Actors;
  return std::nullopt;
}

int AttributeIndex(std::string_view name) {
  for (int i = 0; i < kAttributeCount; ++i)
    if (kAttributeNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

LevelMap::LevelMap() {
  for (auto& layer : layers_) layer.resize(kCellCount);
}

void LevelMap::Reset(int floorImage, const Picture* floorPicture, std::string_view floorName) {
  functions.FreeAll();
  referrers.clear();
  const CellObject empty;
  CellObject floor;
  floor.imageIndex = floorImage;
  floor.picture = floorImage < 0 ? nullptr : floorPicture;
  floor.objectName = floorName;
  const bool sameFloor = floorLaid_ && floorImage_ == floor.imageIndex && floorPicture_ == floor.picture &&
                         floorName_ == floor.objectName;
  for (std::size_t index = 0; index < touched_.size(); ++index) {
    if (sameFloor && !touched_[index]) continue;
    for (auto kind : kAllKinds) layers_[static_cast<std::size_t>(kind)][index] = kind == ObjectKind::Floors ? floor : empty;
    touched_[index] = 0;
  }
  floorLaid_ = true;
  floorImage_ = floor.imageIndex;
  floorPicture_ = floor.picture;
  floorName_ = floor.objectName;
  bands.clear();
}

}  // namespace quarrion
