#include "tiles/image_table.h"

#include <algorithm>
#include <system_error>

#include "tiles/bmp_reader.h"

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

}  // namespace

const ImageRecord* ImageTable::record(int imageIndex) const {
  if (imageIndex < 0 || imageIndex >= count()) return nullptr;
  return &records_[static_cast<std::size_t>(imageIndex)];
}

const Picture* ImageTable::pictureOfImage(int imageIndex) const {
  const ImageRecord* r = record(imageIndex);
  return r ? r->picture.get() : nullptr;
}

const Picture* ImageTable::pictureOfOverlay(int overlayIndex) const {
  if (overlayIndex < 0 || overlayIndex >= static_cast<int>(overlays_.size())) return nullptr;
  return overlays_[static_cast<std::size_t>(overlayIndex)].get();
}

const Picture* ImageTable::pictureOfVariant(int variantIndex) const {
  if (variantIndex < 0 || variantIndex >= static_cast<int>(variants_.size())) return nullptr;
  return variants_[static_cast<std::size_t>(variantIndex)].get();
}

int ImageTable::AddImage(std::string_view name, std::unique_ptr<Picture> picture) {
  ImageRecord r;
  r.objectName = name;
  r.imageIndex = count();
  r.picture = std::move(picture);
  records_.push_back(std::move(r));
  imageNames_.append(name);
  return count() - 1;
}

int ImageTable::AddOverlay(std::string_view name, std::unique_ptr<Picture> picture) {
  overlayNames_.append(name);
  if (static_cast<int>(overlays_.size()) < kMaxOverlays) overlays_.push_back(std::move(picture));
  return overlayNames_.count() - 1;
}

int ImageTable::AddVariant(std::string_view name, std::unique_ptr<Picture> picture) {
  variantNames_.append(name);
  if (static_cast<int>(variants_.size()) < kMaxVariants) variants_.push_back(std::move(picture));
  return variantNames_.count() - 1;
}

std::vector<TileLoadEntry> ImageTable::Load(const std::filesystem::path& directory) {
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (MatchesPattern(name)) files.push_back(std::move(name));
  }
  std::sort(files.begin(), files.end());

  std::vector<TileLoadEntry> report;
  report.reserve(files.size());
  for (const std::string& file : files) {
    TileLoadEntry entry;
    entry.fileName = file;
    const std::string name = CutAtExtension(file);
    auto load = [&]() {
      auto picture = LoadPicture(directory / file, &entry.why);
      entry.loaded = picture != nullptr;
      return picture;
    };
    if (file.size() >= 3 && file[2] == '-') {
      if (name.size() > Text32::kCapacity) {
        // A cut name could find another object's picture: skip the file instead.
        entry.why = "image name longer than 31 characters";
      } else {
        entry.role = TileLoadEntry::Role::ObjectImage;
        entry.name = name;
        entry.index = AddImage(name, load());
      }
    } else if (file[0] == '_') {
      entry.role = TileLoadEntry::Role::Overlay;
      entry.name = name;
      const bool hasSlot = static_cast<int>(overlays_.size()) < kMaxOverlays;
      entry.index = AddOverlay(name, hasSlot ? load() : nullptr);
      if (!hasSlot) entry.why = "no overlay slot left (16 in use)";
    } else if (file[0] == 'x' || file[0] == 'y') {
      entry.role = TileLoadEntry::Role::Variant;
      entry.name = name.substr(1);
      const bool hasSlot = static_cast<int>(variants_.size()) < kMaxVariants;
      entry.index = AddVariant(entry.name, hasSlot ? load() : nullptr);
      if (!hasSlot) entry.why = "no variant slot left (1024 in use)";
    } else {
      entry.why = "not an object, overlay or variant name";
    }
    report.push_back(std::move(entry));
  }
  return report;
}

}  // namespace quarrion
