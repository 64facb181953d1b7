#include "tiles/object_names.h"

#include <array>
#include <string_view>

#include "tiles/image_table.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

struct MirrorFamily {
  std::string_view prefix;
  std::array<std::string_view, 16> tails;  // position k - 1 belongs to "_k"
};

// Plane mirrors: directions "-", "\\" (two characters, already in Lua form),
// "|", "/"; variants none, "m", "t", "tm".
constexpr MirrorFamily kPlane = {"st-mirror-p",
                                 {"-", "\\\\", "|", "/", "-m", "\\\\m", "|m", "/m", "-t", "\\\\t", "|t", "/t",
                                  "-tm", "\\\\tm", "|tm", "/tm"}};
constexpr MirrorFamily kThreeWay = {"st-mirror-3",
                                    {"^", "<", ">", "v", "^m", "<m", ">m", "vm", "^t", "<t", ">t", "vt", "^tm",
                                     "<tm", ">tm", "vtm"}};

const MirrorFamily* FamilyOf(std::string_view name) {
  if (Contains(name, kPlane.prefix)) return &kPlane;
  if (Contains(name, kThreeWay.prefix)) return &kThreeWay;
  return nullptr;
}

}  // namespace

void NormaliseToImageName(std::string& name) {
  const MirrorFamily* family = FamilyOf(name);
  if (!family || name.size() < family->prefix.size()) return;
  const std::string_view tail = std::string_view(name).substr(family->prefix.size());
  for (std::size_t k = 0; k < family->tails.size(); ++k) {
    if (tail == family->tails[k]) {
      name = std::string(family->prefix) + "_" + TwoDigits(static_cast<int>(k) + 1);
      return;
    }
  }
}

void ImageNameToLevelName(std::string& name) {
  const MirrorFamily* family = FamilyOf(name);
  if (!family || name.size() <= family->prefix.size() + 1) return;
  const int number = ReadInteger(std::string_view(name).substr(family->prefix.size() + 1));
  if (number < 1 || number > 16) return;
  name = std::string(family->prefix) + std::string(family->tails[static_cast<std::size_t>(number - 1)]);
}

int FindObjectImage(const ImageTable& images, std::string& name) {
  NormaliseToImageName(name);
  return images.findImage(name);
}

int FindImage(const ImageTable& images, std::string& name) {
  const int image = FindObjectImage(images, name);
  return image >= 0 ? image : images.findOverlay(name);
}

bool LevelNameOfImage(const ImageTable& images, int imageIndex, std::string& out) {
  if (!images.imageNames().contains(imageIndex)) return false;
  out = images.imageNames().at(imageIndex);
  ImageNameToLevelName(out);
  return true;
}

}  // namespace quarrion
