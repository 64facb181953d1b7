#pragma once
// The pieces a level is made of: the 100 x 100 grid's cell records in four
// layers, their attributes, the level settings and the rubber-band lists. The
// level itself, with its history, is the LevelDocument (model/level_document.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cell_attributes.h"
#include "model/fixed_text.h"
#include "model/object_name.h"
#include "model/level_function.h"
#include "model/text_list.h"

namespace quarrion {

struct Picture;

constexpr int kGridSize = 100;
constexpr int kCellCount = kGridSize * kGridSize;

enum class ObjectKind : int { Floors = 0, Stones = 1, Items = 2, Actors = 3 };
constexpr int kKindCount = 4;
constexpr std::array<ObjectKind, kKindCount> kAllKinds = {ObjectKind::Floors, ObjectKind::Stones, ObjectKind::Items,
                                                          ObjectKind::Actors};

std::string_view DisplayName(ObjectKind kind);  // "Floors", "Stones", "Items", "Actors"
std::string_view NamePrefix(ObjectKind kind);   // "fl-", "st-", "it-", "ac-"
// The kind named by a "st-", "it-", "fl-" or "ac-" prefix, tested in that order.
std::optional<ObjectKind> KindFromPrefix(std::string_view name);

constexpr int CellIndex(int x, int y) { return x + kGridSize * y; }
constexpr int CellX(int index) { return index % kGridSize; }
constexpr int CellY(int index) { return index / kGridSize; }
constexpr bool InGrid(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }

constexpr int kAttributeCount = 23;
// The keys of the game's object attributes, in the order the writer visits them.
constexpr std::array<std::string_view, kAttributeCount> kAttributeNames = {
    "name",     "text",  "target",   "action",    "signal",     "trigger",     "on",    "orientation",
    "flavor",   "color", "length",   "strength",  "interval",   "loop",        "invisible", "player",
    "mouseforce", "controllers", "force", "range", "targetx", "targety", "type"};
// Position of an attribute name (exact, case-sensitive), or -1.
int AttributeIndex(std::string_view name);

enum Attribute : int {
  kAttrName = 0, kAttrText, kAttrTarget, kAttrAction, kAttrSignal, kAttrTrigger, kAttrOn, kAttrOrientation,
  kAttrFlavor, kAttrColor, kAttrLength, kAttrStrength, kAttrInterval, kAttrLoop, kAttrInvisible, kAttrPlayer,
  kAttrMouseforce, kAttrControllers, kAttrForce, kAttrRange, kAttrTargetx, kAttrTargety, kAttrType
};

constexpr int kNoLink = -1;

struct CellObject;

// One attribute of a record, for writing: assigning or clearing it keeps the
// record's note of which attributes are set up to date.
class AttributeRef {
 public:
  AttributeRef(CellObject& record, int attribute) : record_(record), attribute_(attribute) {}
  AttributeRef& operator=(std::string_view value);
  void clear() { *this = std::string_view(); }
  std::string_view view() const;
  bool empty() const { return view().empty(); }
  operator std::string_view() const { return view(); }  // NOLINT
  friend bool operator==(const AttributeRef& a, std::string_view b) { return a.view() == b; }

 private:
  CellObject& record_;
  int attribute_;
};

// The record of one cell in one layer: its object (the name, the image and
// the picture), its band links and, apart, only when set, its attributes and
// reserved words. A level's 40,000 records take under two megabytes.
struct CellObject {
  ObjectName objectName;
  int imageIndex = -1;
  int bandFrom = kNoLink;
  int bandTo = kNoLink;
  const Picture* picture = nullptr;  // owned by the image table
  ReservedWords reserved;

  bool empty() const { return imageIndex == -1; }

  AttributeText attribute(int a) const { return attributes_.get(a); }
  AttributeRef attribute(int a) { return AttributeRef(*this, a); }
  // Sets attribute a, cut to 31 characters; the empty text clears it.
  void SetAttribute(int a, std::string_view value) { attributes_.set(a, value); }
  void SetAttributes(std::span<const AttributeValue> values) { attributes_.set(values); }
  // All 23 in table order, the empty text for those not set.
  std::array<std::string_view, kAttributeCount> attributes() const {
    std::array<std::string_view, kAttributeCount> all;
    for (int a = 0; a < kAttributeCount; ++a) all[static_cast<std::size_t>(a)] = attribute(a).view();
    return all;
  }
  // Bit n is set when attribute n is not empty. Writing a level reads this one
  // word, not all 23 texts of every record.
  std::uint32_t attributeMask() const { return attributes_.mask(); }
  const CellAttributes& attributeSet() const { return attributes_; }

  friend bool operator==(const CellObject&, const CellObject&) = default;

 private:
  CellAttributes attributes_;
};

inline AttributeRef& AttributeRef::operator=(std::string_view value) {
  record_.SetAttribute(attribute_, value);
  return *this;
}
inline std::string_view AttributeRef::view() const { return static_cast<const CellObject&>(record_).attribute(attribute_).view(); }

// Settings of the level that the main window shows as fields and check boxes.
struct LevelSettings {
  std::string mapName;
  std::string author;
  bool resetAfterDeath = false;  // "Reset map after marble death"
  bool shuffleOxyds = false;     // "Shuffle order of Oxyd stones"
  std::string forceX;            // "Constant Force" X, read as an integer when written
  std::string forceY;
  friend bool operator==(const LevelSettings&, const LevelSettings&) = default;
};

// The rubber bands as three parallel lists: entry i of each belongs to band i.
struct BandList {
  TextList texts;   // the Lua call of the band
  TextList labels;  // "Rubber %02d"
  TextList forces;  // decimal text, "10" for a new band
  int count() const { return texts.count(); }
  void clear() {
    texts.clear();
    labels.clear();
    forces.clear();
  }
  friend bool operator==(const BandList&, const BandList&) = default;
};

}  // namespace quarrion
