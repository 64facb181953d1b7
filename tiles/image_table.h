#pragma once
// Every picture the editor can draw, loaded once from the tile directory, with
// the names by which the rest of the editor finds them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tiles/picture.h"
#include "model/fixed_text.h"
#include "model/object_name.h"
#include "model/text_list.h"

namespace quarrion {

constexpr int kMaxOverlays = 16;
constexpr int kMaxVariants = 1024;
// The decoded pixels of all pictures together (256 MiB): the default tile set
// needs a small part of it. A picture that would go past it is not loaded.
constexpr std::uint64_t kMaxTileSetPixels = std::uint64_t{64} << 20;

struct ImageRecord {
  ObjectName objectName;
  int imageIndex = -1;
  std::unique_ptr<Picture> picture;  // null when the file could not be decoded
};

// What the loader made of one file of the tile directory, in load order.
struct TileLoadEntry {
  enum class Role { ObjectImage, Overlay, Variant, Skipped };
  std::string fileName;
  Role role = Role::Skipped;
  std::string name;        // the listed name (image, overlay or variant name)
  int index = -1;          // image index, overlay index or variant index
  bool loaded = false;     // the file holds a picture (decoded on first use)
  std::string why;         // why no picture, or why the file was skipped
};

class ImageTable {
 public:
  // Lists "*.bmp" in the directory, sorted by file name (bytes), and files each
  // one as an object image, an overlay or a variant picture. A missing or
  // unreadable directory leaves the table empty. A picture that would take
  // the decoded pixels of the table past pixelLimit is not loaded.
  //
  // Every file is read here, once, and its headers checked, so the report
  // says which files give no picture and why; a picture is decoded from the
  // bytes read when it is first asked for (most of a tile set is never
  // drawn in a run of the editor), and the bytes are dropped then.
  std::vector<TileLoadEntry> Load(const std::filesystem::path& directory,
                                  std::uint64_t pixelLimit = kMaxTileSetPixels);

  int count() const { return static_cast<int>(records_.size()); }
  const ImageRecord* record(int imageIndex) const;
  const Picture* pictureOfImage(int imageIndex) const;
  const Picture* pictureOfOverlay(int overlayIndex) const;
  const Picture* pictureOfVariant(int variantIndex) const;

  const TextList& imageNames() const { return imageNames_; }
  // The first image (or overlay) of that name, letter case ignored, as a
  // search of the name list finds it, in constant time; -1 when none.
  int findImage(std::string_view name) const { return FindIn(imageIndex_, name); }
  int findOverlay(std::string_view name) const { return FindIn(overlayIndex_, name); }
  const TextList& overlayNames() const { return overlayNames_; }
  const TextList& variantNames() const { return variantNames_; }

  // Adds an object image by hand (tests and tools); returns its image index.
  int AddImage(std::string_view name, std::unique_ptr<Picture> picture);
  int AddOverlay(std::string_view name, std::unique_ptr<Picture> picture);
  int AddVariant(std::string_view name, std::unique_ptr<Picture> picture);

 private:
  using NameIndex = std::unordered_map<std::string, int>;
  static int FindIn(const NameIndex& index, std::string_view name);

  // The pictures are filled in on first use from the file bytes beside them
  // (an empty text once decoded, or for a picture added whole): the
  // table's answers stay the same, only when the work is done changes.
  mutable std::vector<ImageRecord> records_;
  mutable std::vector<std::unique_ptr<Picture>> overlays_;
  mutable std::vector<std::unique_ptr<Picture>> variants_;
  mutable std::vector<std::string> imageBytes_;
  mutable std::vector<std::string> overlayBytes_;
  mutable std::vector<std::string> variantBytes_;
  TextList imageNames_;
  TextList overlayNames_;
  TextList variantNames_;
  NameIndex imageIndex_;    // lower-case name to its first position
  NameIndex overlayIndex_;
};

}  // namespace quarrion
