/*
 * Puts objects into the cells of a level and takes them out. PlaceImage finds the layer an image
 * belongs to, draws one of its pictures and stores both in the level; an index without a record
 * goes to EraseCell instead. LayerOfImage stands apart so that a caller can look the layer up once
 * and pass it in for many placements.
 */
#include "levelfile/level_objects.h"

#include <array>
#include <string>
#include <string_view>

#include "model/level_document.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"

namespace quarrion {

namespace {

constexpr int kMaxCandidates = 10;  // the image's own picture and up to 9 variants

std::string_view VariantOwner(std::string_view variantName) { return variantName.substr(0, variantName.find('#')); }

const Picture* ChoosePicture(const ImageTable& images, std::mt19937& random, int imageIndex,
                             std::string_view objectName) {
  std::array<const Picture*, kMaxCandidates> candidates{};
  int count = 0;
  candidates[static_cast<std::size_t>(count++)] = images.pictureOfImage(imageIndex);
  const TextList& variants = images.variantNames();
  for (int v = 0; v < variants.count() && count < kMaxCandidates; ++v)
    if (VariantOwner(variants.at(v)) == objectName) candidates[static_cast<std::size_t>(count++)] = images.pictureOfVariant(v);
  // One number is drawn for each call, even with a single candidate, so how far the generator
  // moves depends on how many objects are placed and not on their variants. With 4 candidates a
  // draw of 23 gives index 3, the third variant.
  const auto r = static_cast<unsigned>(random() & 0x7fffffffu);
  return candidates[r % static_cast<unsigned>(count)];
}

}  // namespace

// Only the first letter of the level name decides the layer, while oxyd asks for the full name. An
// image with no level name gets a layer without a kind, and PlaceImage then keeps the caller's.
ImageLayer LayerOfImage(const ImageTable& images, int imageIndex) {
  ImageLayer layer;
  std::string levelName;
  if (!LevelNameOfImage(images, imageIndex, levelName)) return layer;
  switch (levelName.empty() ? '\0' : levelName[0]) {
    case 'f': layer.kind = ObjectKind::Floors; break;
    case 's': layer.kind = ObjectKind::Stones; break;
    case 'i': layer.kind = ObjectKind::Items; break;
    case 'a': layer.kind = ObjectKind::Actors; break;
    default: break;
  }
  layer.oxyd = levelName == "st-oxyd";
  return layer;
}

ObjectKind PlaceImage(LevelDocument& level, const ImageTable& images, std::mt19937& random, ObjectKind kind,
                      int cell, int imageIndex) {
  return PlaceImage(level, images, random, kind, cell, imageIndex, LayerOfImage(images, imageIndex));
}

ObjectKind PlaceImage(LevelDocument& level, const ImageTable& images, std::mt19937& random, ObjectKind kind,
                      int cell, int imageIndex, const ImageLayer& layer) {
  const ImageRecord* image = images.record(imageIndex);
  if (!image) {
    EraseCell(level, kind, cell);
    return kind;
  }
  if (layer.kind) kind = *layer.kind;
  if (layer.oxyd) {
    // Placing an oxyd over another sets both attributes back to these values.
    level.SetAttribute(ObjectKind::Stones, cell, kAttrColor, "0");
    level.SetAttribute(ObjectKind::Stones, cell, kAttrFlavor, "a");
  }
  level.SetObject(kind, cell, image->objectName, imageIndex, ChoosePicture(images, random, imageIndex, image->objectName.view()));
  return kind;
}

void EraseCell(LevelDocument& level, ObjectKind kind, int cell) {
  level.SetAttribute(ObjectKind::Stones, cell, kAttrColor, {});
  level.SetAttribute(ObjectKind::Stones, cell, kAttrFlavor, {});
  // An empty cell is stored as this name with image -1 and no picture.
  level.SetObject(kind, cell, "no item", -1, nullptr);
}

void ResetLevel(LevelDocument& level, const ImageTable& images, LevelReset how) {
  std::string floor = "fl-normal";
  const int image = FindObjectImage(images, floor);
  if (how == LevelReset::ForANewLevel) level.ResetAnew(image, images.pictureOfImage(image), "fl-normal");
  else level.Reset(image, images.pictureOfImage(image), "fl-normal");
}

}  // namespace quarrion
