// Object lines: set_floor, set_stone, set_item and set_actor with their
// coordinates and, at the end, an attribute table.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levelfile/level_objects.h"
#include "levelfile/lua_text.h"
#include "levelfile/reader_parts.h"
#include "model/text_util.h"
#include "tiles/object_names.h"

namespace quarrion::reader {

namespace {

std::optional<ObjectKind> KindOfCommand(std::string_view command) {
  if (command == "set_floor") return ObjectKind::Floors;
  if (command == "set_stone") return ObjectKind::Stones;
  if (command == "set_item") return ObjectKind::Items;
  if (command == "set_actor") return ObjectKind::Actors;
  return std::nullopt;
}

// Whether the text of an attribute table's value must be cut, with its note.
void NoteCut(Context& context, std::string_view key, std::string_view value) {
  if (CharacterPrefix(value, Text32::kCapacity) < value.size()) {
    Text32 field;
    StoreCut(context, field, value, "value of \"" + std::string(key) + "\"");
  }
}

// Stores the table's attributes, all at once, and lists the names given as
// referrers; what could not be stored is noted, in the table's order.
void StoreAttributes(Context& context, ObjectKind kind, int cell) {
  const std::string_view texts = context.tableTexts;
  std::vector<AttributeValue>& values = context.attributeViews;
  values.clear();
  for (const TableValue& v : context.tableValues) {
    const std::string_view key = texts.substr(v.keyAt, v.keySize);
    const int index = AttributeIndex(key);
    if (index < 0) {
      context.Note(Quoted(key) + " is no attribute; ignored");
      continue;
    }
    const std::string_view value = texts.substr(v.at, v.size);
    NoteCut(context, key, value);
    values.push_back(AttributeValue{index, value});
  }
  context.tableValues.clear();
  if (values.empty()) return;
  context.level.SetAttributes(kind, cell, values);
  for (const AttributeValue& v : values)
    if (v.attribute == kAttrName) context.level.AppendReferrer(v.text.substr(0, CharacterPrefix(v.text, Text32::kCapacity)));
}

// Find image for an object name, as it stands, else with its escapes undone
// (in the context's name text). A level names few kinds of object, and
// mostly the few of the lines before again.
int ImageOfName(Context& context, std::string_view name, bool escapes) {
  for (const RecentImage& recent : context.recentImages)
    if (recent.known && recent.name == name) return recent.image;
  auto known = context.foundImages.find(name);
  if (known == context.foundImages.end()) {
    std::string normalised(name);
    int found = FindObjectImage(context.images, normalised);
    if (found < 0 && escapes) found = FindObjectImage(context.images, context.nameText);
    known = context.foundImages.emplace(std::string(name), found).first;
  }
  RecentImage& replaced = context.recentImages[context.nextRecent];
  context.nextRecent = (context.nextRecent + 1) % context.recentImages.size();
  replaced.name = name;
  replaced.image = known->second;
  replaced.known = true;
  return known->second;
}

// What placing the image does, found once an image.
const ImageLayer& LayerOf(Context& context, int image) {
  const auto at = static_cast<std::size_t>(image);
  if (context.imageLayers.size() <= at) context.imageLayers.resize(at + 1);
  std::optional<ImageLayer>& layer = context.imageLayers[at];
  if (!layer) layer = LayerOfImage(context.images, image);
  return *layer;
}

// The attribute table whose "{" comes just before the text, up to the first
// "}" outside quotes. A quoted part is read whole with its escapes undone,
// so a comma, "=" or quote inside a value stays in it; other characters are
// collected as they are, but for the blanks, and "=" ends a key, "," a
// value. Keys and values are collected one after another in the context's
// texts, the token being read at their end. A table is read only when it is
// closed: a line cut short, or a quote left open that runs past the "}",
// keeps its object but not its table.
void ReadAttributeTable(Context& context, ObjectKind kind, int cell, std::string_view text) {
  std::string& texts = context.tableTexts;
  texts.clear();
  context.tableValues.clear();
  std::size_t keyAt = 0;
  std::size_t keySize = 0;  // no key
  std::size_t tokenAt = 0;
  bool badEscape = false;
  bool closed = false;
  std::size_t i = 0;
  auto endValue = [&] {
    if (keySize > 0 && texts.size() > tokenAt) {
      context.tableValues.push_back(TableValue{keyAt, keySize, tokenAt, texts.size() - tokenAt});
      keySize = 0;
    }
    tokenAt = texts.size();
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      const LuaStringRead literal = ReadLuaString(text, i, texts);
      badEscape = badEscape || literal.badEscape || !literal.closed;
      i = literal.end;
      continue;
    }
    if (c == ' ') {
      ++i;
      continue;
    }
    if (c != '=' && c != ',' && c != '}') {
      // The plain characters up to the next quote, blank, "=", "," or "}", at once.
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '"' && text[end] != ' ' && text[end] != '=' && text[end] != ',' &&
             text[end] != '}')
        ++end;
      texts.append(text.data() + i, end - i);
      i = end;
      continue;
    }
    if (c == '}') {
      closed = true;
      break;
    }
    ++i;
    if (c == '=') {
      keyAt = tokenAt;
      keySize = texts.size() - tokenAt;
      tokenAt = texts.size();
    } else {
      endValue();
    }
  }
  if (!closed) {
    context.tableValues.clear();
    return context.Note("attribute table without its \"}\"; not read");
  }
  endValue();
  StoreAttributes(context, kind, cell);
  if (badEscape) context.Note("attribute text with a broken escape; read as far as it goes");
}

}  // namespace

void ReadObjectLine(Context& context, std::string_view line, std::optional<std::string_view> table) {
  const std::size_t open = line.find('(');
  if (open == std::string_view::npos) return context.Note("object line without \"(\"");
  const std::string_view command = line.substr(0, open);
  // The name stands between the quotes after "(". It is looked up as it
  // stands (the mirrors' level names are in Lua form: "\\" is how the
  // editor knows them), else with its escapes undone: a quote in a tile's
  // name is written as \".
  const std::size_t nameStart = open + 2;
  if (nameStart > line.size()) return context.Note("object line without an object name");
  const bool quoted = line[open + 1] == '"';
  if (!quoted) context.Note("object name not in quotes");
  LuaStringRead literal;
  std::string& unescaped = context.nameText;
  unescaped.clear();
  if (quoted) literal = ReadLuaString(line, open + 1, unescaped);
  if (quoted && !literal.closed) return context.Note("object line without coordinates");
  const std::size_t nameEnd = quoted ? literal.end - 1 : line.find('"', nameStart);
  if (nameEnd == std::string_view::npos) return context.Note("object line without coordinates");
  const std::string_view name = line.substr(nameStart, nameEnd - nameStart);
  const std::size_t xStart = std::min(nameEnd + 2, line.size());
  const int x = ReadInteger(line.substr(xStart));
  const std::size_t comma = line.find(',', xStart);
  if (comma == std::string_view::npos) return context.Note("object line without a y coordinate");
  const int y = ReadInteger(line.substr(comma + 1));
  if (!InGrid(x, y)) return context.Note("coordinates outside 0..99; ignored");

  const auto kind = KindOfCommand(command);
  if (!kind) return context.Note(Quoted(command) + " places no object");
  const int cell = CellIndex(x, y);
  const int image = ImageOfName(context, name, literal.escapes);
  if (context.where) context.where->Object(*kind, cell, context.line);
  if (image >= 0) {
    context.report.kind = PlaceImage(context.level, context.images, context.random, context.report.kind, cell, image,
                                     LayerOf(context, image));
    // The object goes to the layer its name says, which may be another than the command's.
    if (context.where)
      for (const ObjectKind placed : kAllKinds)
        if (placed != *kind && context.level.cell(placed, cell).imageIndex == image)
          context.where->Object(placed, cell, context.line);
  } else {
    context.Note("no picture for " + Quoted(name) + "; nothing placed");
  }
  // The table goes to the layer the command names, whatever the object is.
  const std::size_t brace = FindOutsideQuotes(line, '{', nameEnd + 1);
  if (brace == std::string_view::npos) return;
  ReadAttributeTable(context, *kind, cell, table ? *table : line.substr(brace + 1));
}

bool ObjectLineStartIn(std::string_view head) {
  const std::size_t open = head.find('(');
  if (open == std::string_view::npos || open + 1 >= head.size() || head[open + 1] != '"') return false;
  if (head.substr(0, open).find('"') != std::string_view::npos) return false;
  const std::size_t nameEnd = SkipQuoted(head, open + 1) - 1;
  // The coordinates are read after the name's closing quote and the character after it.
  if (nameEnd + 2 >= head.size()) return false;
  return head.find(',', nameEnd + 2) != std::string_view::npos;
}

}  // namespace quarrion::reader
