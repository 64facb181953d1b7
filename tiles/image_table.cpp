#include "tiles/image_table.h"

#include <algorithm>

#include "model/text_util.h"
#include "tiles/bmp_reader.h"
#include "tiles/raster.h"
#include "tiles/whole_file.h"

namespace quarrion {

namespace {

// The name before the first ".bmp", or the whole name when it has none.
std::string CutAtExtension(const std::string& fileName) {
  auto at = fileName.find(".bmp");
  return at == std::string::npos ? fileName : fileName.substr(0, at);
}

bool MatchesPattern(const std::string& fileName) {
  // "*.bmp" as a directory search matches the extension in any letter case.
  if (fileName.size() < 4) return false;
  std::string tail = fileName.substr(fileName.size() - 4);
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tail == ".bmp";
}

// The picture size a BMP header claims, read before the file is decoded so a
// picture that could not fit the tile set's budget is never allocated; 0 when
// the data is too short to say (the decoder then refuses it).
std::uint64_t ClaimedPixels(std::string_view data) {
  if (data.size() < 26) return 0;
  auto int32At = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
  };
  auto side = [](std::int32_t v) { return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(v)) : static_cast<std::uint64_t>(v); };
  return side(int32At(18)) * side(int32At(22));
}

}  // namespace

int ImageTable::FindIn(const NameIndex& index, std::string_view name) {
  const auto found = index.find(ToLowerAscii(name));
  return found == index.end() ? -1 : found->second;
}

namespace {

// The table's pictures are drawn over and over and never change: their
// spans are found once, here.
std::unique_ptr<Picture> AsTile(std::unique_ptr<Picture> picture) {
  if (picture) FindOpaqueSpans(*picture);
  return picture;
}

// The picture of checked file bytes, made the first time it is asked for.
const Picture* Decoded(std::unique_ptr<Picture>& picture, std::string& bytes) {
  if (!bytes.empty()) {
    picture = AsTile(DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    std::string().swap(bytes);
  }
  return picture.get();
}

}  // namespace

const ImageRecord* ImageTable::record(int imageIndex) const {
  if (imageIndex < 0 || imageIndex >= count()) return nullptr;
  const auto at = static_cast<std::size_t>(imageIndex);
  Decoded(records_[at].picture, imageBytes_[at]);
  return &records_[at];
}

const Picture* ImageTable::pictureOfImage(int imageIndex) const {
  const ImageRecord* r = record(imageIndex);
  return r ? r->picture.get() : nullptr;
}

const Picture* ImageTable::pictureOfOverlay(int overlayIndex) const {
  if (overlayIndex < 0 || overlayIndex >= static_cast<int>(overlays_.size())) return nullptr;
  const auto at = static_cast<std::size_t>(overlayIndex);
  return Decoded(overlays_[at], overlayBytes_[at]);
}

const Picture* ImageTable::pictureOfVariant(int variantIndex) const {
  if (variantIndex < 0 || variantIndex >= static_cast<int>(variants_.size())) return nullptr;
  const auto at = static_cast<std::size_t>(variantIndex);
  return Decoded(variants_[at], variantBytes_[at]);
}

int ImageTable::AddImage(std::string_view name, std::unique_ptr<Picture> picture) {
  picture = AsTile(std::move(picture));
  ImageRecord r;
  r.objectName = name;
  r.imageIndex = count();
  r.picture = std::move(picture);
  records_.push_back(std::move(r));
  imageBytes_.emplace_back();
  imageNames_.append(name);
  imageIndex_.emplace(ToLowerAscii(imageNames_.at(count() - 1)), count() - 1);  // a later twin keeps the first
  return count() - 1;
}

int ImageTable::AddOverlay(std::string_view name, std::unique_ptr<Picture> picture) {
  picture = AsTile(std::move(picture));
  overlayNames_.append(name);
  overlayIndex_.emplace(ToLowerAscii(overlayNames_.at(overlayNames_.count() - 1)), overlayNames_.count() - 1);
  if (static_cast<int>(overlays_.size()) < kMaxOverlays) {
    overlays_.push_back(std::move(picture));
    overlayBytes_.emplace_back();
  }
  return overlayNames_.count() - 1;
}

int ImageTable::AddVariant(std::string_view name, std::unique_ptr<Picture> picture) {
  picture = AsTile(std::move(picture));
  variantNames_.append(name);
  if (static_cast<int>(variants_.size()) < kMaxVariants) {
    variants_.push_back(std::move(picture));
    variantBytes_.emplace_back();
  }
  return variantNames_.count() - 1;
}

std::vector<TileLoadEntry> ImageTable::Load(const std::filesystem::path& directory, std::uint64_t pixelLimit) {
  struct Listed {
    std::string name;
    bool plain;  // the listing gives it as a plain file
    bool operator<(const Listed& other) const { return name < other.name; }
  };
  // The listing's own word on each file's kind, where it gives one: no look
  // at each file.
  const DirectoryHandle opened(directory);
  std::vector<Listed> files;
  for (DirectoryHandle::Entry& entry : opened.List())
    if (MatchesPattern(entry.name)) files.push_back({std::move(entry.name), entry.plain});
  std::sort(files.begin(), files.end());

  std::vector<TileLoadEntry> report;
  report.reserve(files.size());
  std::uint64_t pixelsLeft = pixelLimit;
  std::string data, error;  // each file in turn
  for (const Listed& listed : files) {
    const std::string& file = listed.name;
    TileLoadEntry entry;
    entry.fileName = file;
    const std::string name = CutAtExtension(file);
    // Reads the file and checks it; its bytes, or the empty text with the
    // reason in the entry.
    auto load = [&]() -> std::string {
      if (!ReadWholeFileIn(opened, file, data, error, kMaxBmpFileBytes, listed.plain)) {
        entry.why = error;
        return {};
      }
      // A few tiny files claiming huge pictures must not take the memory of
      // the whole machine: the tile set as a whole has a budget.
      const std::uint64_t claimed = ClaimedPixels(data);
      if (claimed > pixelsLeft) {
        entry.why = "the tile set would pass its limit of " + std::to_string(pixelLimit) + " pixels";
        return {};
      }
      if (!CheckBmp(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), &entry.why)) return {};
      pixelsLeft -= claimed;
      entry.loaded = true;
      return std::move(data);
    };
    if (file.size() >= 3 && file[2] == '-') {
      if (name.size() > Text32::kCapacity) {
        // A cut name could find another object's picture: skip the file instead.
        entry.why = "image name longer than 31 characters";
      } else {
        entry.role = TileLoadEntry::Role::ObjectImage;
        entry.name = name;
        std::string bytes = load();
        entry.index = AddImage(name, nullptr);
        imageBytes_.back() = std::move(bytes);
      }
    } else if (file[0] == '_') {
      entry.role = TileLoadEntry::Role::Overlay;
      entry.name = name;
      const bool hasSlot = static_cast<int>(overlays_.size()) < kMaxOverlays;
      std::string bytes = hasSlot ? load() : std::string();
      entry.index = AddOverlay(name, nullptr);
      if (hasSlot) overlayBytes_.back() = std::move(bytes);
      if (!hasSlot) entry.why = "no overlay slot left (16 in use)";
    } else if (file[0] == 'x' || file[0] == 'y') {
      entry.role = TileLoadEntry::Role::Variant;
      entry.name = name.substr(1);
      const bool hasSlot = static_cast<int>(variants_.size()) < kMaxVariants;
      std::string bytes = hasSlot ? load() : std::string();
      entry.index = AddVariant(entry.name, nullptr);
      if (hasSlot) variantBytes_.back() = std::move(bytes);
      if (!hasSlot) entry.why = "no variant slot left (1024 in use)";
    } else {
      entry.why = "not an object, overlay or variant name";
    }
    report.push_back(std::move(entry));
  }
  return report;
}

}  // namespace quarrion
