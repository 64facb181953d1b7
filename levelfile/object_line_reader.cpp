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

// Notes a value for the table's attributes, which are stored together once
// the table is read.
void StoreAttribute(Context& context, const std::string& key, std::string&& value) {
  const int index = AttributeIndex(key);
  if (index < 0) {
    context.Note(Quoted(key) + " is no attribute; ignored");
    return;
  }
  if (CharacterPrefix(value, Text32::kCapacity) < value.size()) {
    Text32 field;
    StoreCut(context, field, value, "value of \"" + key + "\"");
  }
  context.attributes.emplace_back(index, std::move(value));
}

// Stores the table's attributes, all at once, and lists the names given as referrers.
void StoreAttributes(Context& context, ObjectKind kind, int cell) {
  if (context.attributes.empty()) return;
  std::vector<AttributeValue>& values = context.attributeViews;
  values.clear();
  for (const auto& [index, text] : context.attributes) values.push_back(AttributeValue{index, text});
  context.level.SetAttributes(kind, cell, values);
  for (const auto& [index, text] : context.attributes)
    if (index == kAttrName)
      context.level.AppendReferrer(std::string_view(text).substr(0, CharacterPrefix(text, Text32::kCapacity)));
  context.attributes.clear();
}

// The text between a table's "{" and its "}". A quoted part is read
// whole with its escapes undone, so a comma, "=" or quote inside a value
// stays in it; other characters are collected as they are, and "=" ends a
// key, "," a value.
void ReadAttributeTable(Context& context, ObjectKind kind, int cell, std::string_view table) {
  std::string key;
  std::string token;
  bool badEscape = false;
  std::size_t i = 0;
  auto endValue = [&] {
    if (!key.empty() && !token.empty()) {
      StoreAttribute(context, key, std::move(token));
      key.clear();
    }
    token.clear();
  };
  while (i < table.size()) {
    const char c = table[i];
    if (c == '"') {
      LuaStringRead literal = ReadLuaString(table, i);
      badEscape = badEscape || literal.badEscape || !literal.closed;
      if (token.empty())
        token = std::move(literal.value);
      else
        token += literal.value;
      i = literal.end;
      continue;
    }
    if (c != '=' && c != ',') {
      // The plain characters up to the next quote, "=" or ",", at once.
      std::size_t end = i + 1;
      while (end < table.size() && table[end] != '"' && table[end] != '=' && table[end] != ',') ++end;
      token.append(table.data() + i, end - i);
      i = end;
      continue;
    }
    ++i;
    if (c == '=') {
      key = std::move(token);
      token.clear();
    } else {
      endValue();
    }
  }
  endValue();
  StoreAttributes(context, kind, cell);
  if (badEscape) context.Note("attribute text with a broken escape; read as far as it goes");
}

}  // namespace

void ReadObjectLine(Context& context, std::string_view line) {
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
  if (quoted) literal = ReadLuaString(line, open + 1);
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
  auto known = context.foundImages.find(name);
  if (known == context.foundImages.end()) {
    std::string normalised(name);
    int found = FindImage(context.images, normalised);
    if (found < 0 && literal.escapes) found = FindImage(context.images, literal.value);
    known = context.foundImages.emplace(std::string(name), found).first;
  }
  const int image = known->second;
  if (context.where) context.where->Object(*kind, cell, context.line);
  if (image >= 0) {
    context.report.kind =
        PlaceImage(context.level, context.images, context.random, context.report.kind, cell, image);
    // The object goes to the layer its name says, which may be another than the command's.
    if (context.where)
      for (const ObjectKind placed : kAllKinds)
        if (placed != *kind && context.level.cell(placed, cell).imageIndex == image)
          context.where->Object(placed, cell, context.line);
  } else {
    context.Note("no picture for " + Quoted(name) + "; nothing placed");
  }
  // The table goes to the layer the command names, whatever the object is.
  // A table is read only when it is closed: a line cut short, or a quote
  // left open that runs past the "}", keeps its object but not its table.
  const std::size_t brace = FindOutsideQuotes(line, '{', nameEnd + 1);
  if (brace == std::string_view::npos) return;
  const std::size_t close = FindOutsideQuotes(line, '}', brace + 1);
  if (close == std::string_view::npos)
    return context.Note("attribute table without its \"}\"; not read");
  ReadAttributeTable(context, *kind, cell, line.substr(brace + 1, close - brace - 1));
}

}  // namespace quarrion::reader
