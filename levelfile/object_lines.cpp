#include "levelfile/object_lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <string_view>

#include "levelfile/byte_blocks.h"
#include "levelfile/level_writer.h"
#include "levelfile/lua_text.h"
#include "model/level_document.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"

namespace quarrion {

namespace {

using blocks::kBytes;

// Pieces are copied in whole blocks of this many bytes, past their end into
// what the next piece overwrites; the memory written into has this room
// past the last line.
constexpr std::size_t kBlock = 32;
constexpr std::size_t kRoomPast = 2 * kBlock;

struct LayerFormat {
  ObjectKind kind;
  std::string_view call;
  bool centred;  // actors stand in the middle of their cell
};
constexpr LayerFormat kLayerOrder[] = {{ObjectKind::Actors, "set_actor(", true},
                                       {ObjectKind::Floors, "set_floor(", false},
                                       {ObjectKind::Stones, "set_stone(", false},
                                       {ObjectKind::Items, "set_item(", false}};

// A short piece of a line, in a block that is put with one fixed copy.
template <std::size_t N>
struct Piece {
  std::array<char, N> bytes{};
  std::size_t size = 0;

  Piece() = default;
  explicit Piece(std::string_view text) : size(text.size()) { std::memcpy(bytes.data(), text.data(), text.size()); }
  char* Put(char* out) const {
    std::memcpy(out, bytes.data(), N);
    return out + size;
  }
};

// The call with the object's name and the first comma, padded to whole blocks.
struct Head {
  std::string bytes;
  std::size_t size = 0;

  char* Put(char* out) const {
    for (std::size_t k = 0; k < size; k += kBlock) std::memcpy(out + k, bytes.data() + k, kBlock);
    return out + size;
  }
};

// The text before each attribute's value: ", name=", and for the table's
// first attribute ", {name=".
struct AttributeKeys {
  std::array<Piece<16>, kAttributeCount> first, next;
  AttributeKeys() {
    for (std::size_t a = 0; a < kAttributeNames.size(); ++a) {
      next[a] = Piece<16>(", " + std::string(kAttributeNames[a]) + "=");
      first[a] = Piece<16>(", {" + std::string(kAttributeNames[a]) + "=");
    }
  }
};
const AttributeKeys kKeys;

// The pieces an object line is made of, each made once instead of once a
// cell: the heads, for every layer and image met, and the coordinates. A
// level name that differs from its image name is a mirror's, already in Lua
// form (its "\\" is one backslash in the game); every other name comes from
// a tile's file name and is escaped like any other text.
class LinePieces {
 public:
  explicit LinePieces(const ImageTable& images) : images_(images) {
    for (auto& heads : heads_) heads.resize(static_cast<std::size_t>(images.count()));
    for (int v = 0; v < kGridSize; ++v) {
      std::string digits;
      AppendTwoDigits(digits, v);
      const auto at = static_cast<std::size_t>(v);
      x_[at] = Piece<8>(digits + ", ");
      xCentred_[at] = Piece<8>(digits + ".5, ");
      y_[at] = Piece<8>(digits);
      yCentred_[at] = Piece<8>(digits + ".5");
    }
  }

  const Head& HeadOf(std::size_t layer, int image) {
    Head& head = heads_[layer][static_cast<std::size_t>(image)];
    return head.size > 0 ? head : Make(head, layer, image);
  }
  const Piece<8>& X(int x, bool centred) const { return (centred ? xCentred_ : x_)[static_cast<std::size_t>(x)]; }
  const Piece<8>& Y(int y, bool centred) const { return (centred ? yCentred_ : y_)[static_cast<std::size_t>(y)]; }

 private:
  const Head& Make(Head& head, std::size_t layer, int image) {
    std::string name;
    LevelNameOfImage(images_, image, name);
    std::string& text = head.bytes;
    text = kLayerOrder[layer].call;
    if (name == images_.imageNames().at(image)) {
      AppendLuaString(text, name);
    } else {
      text += '"';
      text += name;
      text += '"';
    }
    text += ", ";
    head.size = text.size();
    text.resize((text.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return head;
  }

  const ImageTable& images_;
  std::array<std::vector<Head>, std::size(kLayerOrder)> heads_;  // empty until met
  std::array<Piece<8>, kGridSize> x_, xCentred_, y_, yCentred_;
};

// The set attributes of a record as a table, in table order.
// In the Lua 5 form, a value that is a decimal number is written as one.
char* PutAttributes(char* out, const CellObject& cell, ObjectKind kind, LuaForm form) {
  // The texts are read in whole blocks as far as they go.
  const std::string_view packed = cell.attributeSet().packed();
  const char* const readable = packed.data() + packed.size();
  const char* at = packed.data();
  bool first = true;
  for (std::uint32_t rest = cell.attributeMask(); rest != 0; rest &= rest - 1) {
    const int a = std::countr_zero(rest);
    const auto size = static_cast<unsigned char>(*at);
    const char* text = at + 1;
    at = text + size;
    out = (first ? kKeys.first : kKeys.next)[static_cast<std::size_t>(a)].Put(out);
    first = false;
    const std::string_view value(text, size);
    // Items aim at the middle of the target cell unless the value says otherwise.
    const bool centre = kind == ObjectKind::Items && (a == kAttrTargetx || a == kAttrTargety) &&
                        value.find('.') == std::string_view::npos;
    if (form == LuaForm::Lua5 && !HoldsWords(a) &&
        (centre ? IsDecimalNumber(std::string(value) + ".5") : IsDecimalNumber(value))) {
      std::memcpy(out, text, size);
      out += size;
      if (centre) {
        std::memcpy(out, ".5", 2);
        out += 2;
      }
      continue;
    }
    out = PutLuaStringWithin(out, value, readable);
    if (centre) {
      out[-1] = '.';
      out[0] = '5';
      out[1] = '"';
      out += 2;
    }
  }
  *out++ = '}';
  return out;
}

}  // namespace

ObjectLines::ObjectLines(const LevelDocument& level, const ImageTable& images, LuaForm form) {
  LinePieces pieces(images);
  // The size may hold any value a file gave it; only the grid is ever visited.
  width_ = static_cast<std::size_t>(std::clamp(level.levelw(), 0, kGridSize));
  height_ = static_cast<std::size_t>(std::clamp(level.levelh(), 0, kGridSize));
  const int width = static_cast<int>(width_);
  const int height = static_cast<int>(height_);
  ends_.reserve(std::size(kLayerOrder) * width_ * height_);
  // Room for the lines, taken once: a line is at most its head, its
  // coordinates and for each attribute its key and its literal, with a
  // block to spare after each piece.
  std::size_t room = kRoomPast;
  for (std::size_t l = 0; l < std::size(kLayerOrder); ++l) {
    const std::vector<CellObject>& records = level.layer(kLayerOrder[l].kind);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const CellObject& cell = records[static_cast<std::size_t>(CellIndex(x, y))];
        if (cell.imageIndex < 0 || cell.imageIndex >= images.count()) continue;
        const auto attributes = static_cast<std::size_t>(cell.attributeSet().count());
        room += pieces.HeadOf(l, cell.imageIndex).size + 2 * kBlock +
                LuaStringRoom(cell.attributeSet().MemoryBytes()) + attributes * (16 + kBytes + 2);
      }
  }
  text_ = std::make_unique_for_overwrite<char[]>(room);
  char* const start = text_.get();
  char* out = start;
  for (std::size_t l = 0; l < std::size(kLayerOrder); ++l) {
    const LayerFormat& layer = kLayerOrder[l];
    const std::vector<CellObject>& records = level.layer(layer.kind);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const CellObject& cell = records[static_cast<std::size_t>(CellIndex(x, y))];
        if (cell.imageIndex >= 0 && cell.imageIndex < images.count()) {
          out = pieces.HeadOf(l, cell.imageIndex).Put(out);
          out = pieces.X(x, layer.centred).Put(out);
          out = pieces.Y(y, layer.centred).Put(out);
          if (cell.attributeMask() != 0) out = PutAttributes(out, cell, layer.kind, form);
          std::memcpy(out, ")\r\n", 3);
          out += 3;
        }
        ends_.push_back(static_cast<std::uint32_t>(out - start));
      }
    }
  }
}

void ObjectLines::AppendTo(std::string& out) const {
  const std::size_t at = out.size();
  out.resize(at + size() + kBlock);
  char* o = out.data() + at;
  const char* text = text_.get();
  for (std::size_t layer = 0; layer < std::size(kLayerOrder); ++layer)
    for (std::size_t x = 0; x < width_; ++x)
      for (std::size_t y = 0; y < height_; ++y) {
        const std::size_t line = (layer * height_ + y) * width_ + x;
        const std::size_t begin = line == 0 ? 0 : ends_[line - 1];
        const std::size_t length = ends_[line] - begin;
        for (std::size_t k = 0; k < length; k += kBlock) std::memcpy(o + k, text + begin + k, kBlock);
        o += length;
      }
  out.resize(at + size());
}

std::string LevelNameLiteral(const ImageTable& images, int imageIndex) {
  std::string literal;
  if (imageIndex < 0 || imageIndex >= images.count() || !LevelNameOfImage(images, imageIndex, literal)) return {};
  // As the file's lines have them: a mirror's level name is already in Lua form.
  return literal == images.imageNames().at(imageIndex) ? LuaString(literal) : '"' + literal + '"';
}

void AppendObjectLine(std::string& out, ObjectKind kind, std::string_view literal, int x, int y, const CellObject& cell,
                      LuaForm form) {
  for (const LayerFormat& layer : kLayerOrder) {
    if (layer.kind != kind) continue;
    out += layer.call;
    out += literal;
    out += ", ";
    AppendTwoDigits(out, x);
    if (layer.centred) out += ".5";
    out += ", ";
    AppendTwoDigits(out, y);
    if (layer.centred) out += ".5";
    if (cell.attributeMask() != 0) {
      // The table goes through the same code as the file's, into room for
      // its longest form and the blocks it is copied in.
      const auto attributes = static_cast<std::size_t>(cell.attributeSet().count());
      const std::size_t at = out.size();
      out.resize(at + LuaStringRoom(cell.attributeSet().MemoryBytes()) + attributes * (16 + kBytes + 2) + kRoomPast);
      char* const end = PutAttributes(out.data() + at, cell, kind, form);
      out.resize(static_cast<std::size_t>(end - out.data()));
    }
    out += ")\r\n";
  }
}

}  // namespace quarrion
