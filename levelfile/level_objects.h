#pragma once
// How objects go into a level and out of it, the same for the editor's tools
// and for a reading of a level file: the layer an object's name says, an
// oxyd's colour and flavour, one of the object's pictures chosen at random,
// and the empty level that Reset Map and every reading start from.

#include <optional>
#include <random>

#include "model/level_model.h"

namespace quarrion {

class ImageTable;
class LevelDocument;

// Places the image at the cell, into the layer its level name says ("fl",
// "st", "it", "ac"), else into `kind`'s; returns the layer it went into. The
// picture is the image's own or one of its variants, chosen by `random`, so a
// run that places the same objects gets the same pictures. An index that
// names no image erases the cell in `kind`'s layer instead.
ObjectKind PlaceImage(LevelDocument& level, const ImageTable& images, std::mt19937& random, ObjectKind kind,
                      int cell, int imageIndex);
// What an image's level name says about placing it: the layer it goes into
// (none when the name begins with no layer's letter), and whether it is an
// oxyd stone, which gets a colour and a flavour.
struct ImageLayer {
  std::optional<ObjectKind> kind;
  bool oxyd = false;
};
ImageLayer LayerOfImage(const ImageTable& images, int imageIndex);
// The same with what LayerOfImage says, for a caller that places the same
// images again and again (a reading).
ObjectKind PlaceImage(LevelDocument& level, const ImageTable& images, std::mt19937& random, ObjectKind kind,
                      int cell, int imageIndex, const ImageLayer& layer);
// Empties the cell in the layer, and takes an oxyd's colour and flavour away.
void EraseCell(LevelDocument& level, ObjectKind kind, int cell);

// The empty level: every floor "fl-normal", no other object, no function, no
// name of an object. Before a level is read into it, the step around the
// reading keeps the level as it was whole, not the records one by one.
enum class LevelReset { Edit, ForANewLevel };
void ResetLevel(LevelDocument& level, const ImageTable& images, LevelReset how = LevelReset::Edit);

}  // namespace quarrion
