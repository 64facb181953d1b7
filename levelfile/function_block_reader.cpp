// Function blocks: the head line "function NAME()" and the lines after it up
// to the function's last "end". The counter lines are passed over; each set
// head moves on to the next set, and each command line fills the next slot.

#include "levelfile/lua_text.h"
#include "levelfile/reader_parts.h"
#include "model/text_util.h"

namespace quarrion::reader {

namespace {

// One argument from pos, ended by stop: a "," for every argument but a
// call's last, which ends at the ")". A ")" before the "," is part of the
// argument; only when no "," follows does the ")" end it. A quoted literal is
// read whole with its escapes undone; anything else loses its quotes and
// blanks. end is the position of the "," or ")" that ends it, or npos.
struct Argument {
  std::string value;
  std::size_t end = std::string_view::npos;
};

std::size_t ArgumentEnd(std::string_view line, char stop, std::size_t from) {
  const std::size_t end = FindOutsideQuotes(line, stop, from);
  if (end != std::string_view::npos || stop == ')') return end;
  return FindOutsideQuotes(line, ')', from);
}

Argument ReadArgument(std::string_view line, std::size_t pos, char stop) {
  Argument argument;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos < line.size() && line[pos] == '"') {
    LuaStringRead literal = ReadLuaString(line, pos);
    argument.value = std::move(literal.value);
    argument.end = ArgumentEnd(line, stop, literal.end);
    return argument;
  }
  argument.end = ArgumentEnd(line, stop, pos);
  const std::string_view raw =
      line.substr(pos, argument.end == std::string_view::npos ? std::string_view::npos : argument.end - pos);
  for (const char c : raw)
    if (c != '"' && c != ' ') argument.value.push_back(c);
  return argument;
}

// Reads up to count arguments from pos (just after an opening "("), the last
// of them ended by ")"; returns how many were there.
int ReadArguments(std::string_view line, std::size_t pos, Argument* out, int count) {
  for (int i = 0; i < count; ++i) {
    if (pos >= line.size()) return i;
    out[i] = ReadArgument(line, pos, i + 1 < count ? ',' : ')');
    if (out[i].end == std::string_view::npos) return i + 1;
    if (line[out[i].end] == ')') return i + 1;
    pos = out[i].end + 1;
  }
  return count;
}

// A command line; returns whether it filled its slot.
bool ReadCommand(Context& context, LevelFunction& function, std::string_view line, std::size_t open, int entry) {
  const auto e = static_cast<std::size_t>(entry);
  const std::string_view command = line.substr(0, open);
  if (context.where) context.where->Entry(context.where->current, entry, context.line);
  StoreCut(context, function.command[e], command, "command word");
  Argument args[3];
  int wanted = 0;
  int found = 0;
  if (command == "vexlor.SendMessage") {
    wanted = 3;
    // The target is the argument of vexlor.GetNamedObject(...); a bare literal is taken as well.
    std::size_t pos = open + 1;
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos < line.size() && line[pos] != '"') {
      const std::size_t inner = FindOutsideQuotes(line, '(', pos);
      pos = inner == std::string_view::npos ? line.size() + 1 : inner + 1;
    }
    found = ReadArguments(line, pos, args, 1);
    if (found == 1 && args[0].end != std::string_view::npos) {
      const std::size_t comma = FindOutsideQuotes(line, ',', args[0].end);
      if (comma != std::string_view::npos) found += ReadArguments(line, comma + 1, args + 1, 2);
    }
    StoreCut(context, function.target[e], args[0].value, "target");
    StoreCut(context, function.param1[e], args[1].value, "argument");
    StoreCut(context, function.param2[e], args[2].value, "argument");
  } else if (StartsWith(command, "set_")) {
    wanted = 3;
    found = ReadArguments(line, open + 1, args, 3);
    StoreCut(context, function.target[e], args[0].value, "target");
    StoreCut(context, function.param1[e], args[1].value, "argument");
    StoreCut(context, function.param2[e], args[2].value, "argument");
  } else if (StartsWith(command, "kill_")) {
    wanted = 2;
    found = ReadArguments(line, open + 1, args, 2);
    StoreCut(context, function.param1[e], args[0].value, "argument");
    StoreCut(context, function.param2[e], args[1].value, "argument");
  } else {
    context.Note("command word with no call in the game; kept but not written");
    return false;
  }
  if (found < wanted) context.Note("fewer arguments than the command needs; the rest left empty");
  return true;
}

// The counter step of the Lua 5 form, "flag[N] = flag[N] + 1": the flag
// table without the "%" of the old form's upvalue.
bool IsFlagLine(std::string_view line) { return StartsWith(line, "flag[") || StartsWith(line, "flag "); }

void ReadFunctionBody(Context& context, LineSource& lines, LevelFunction& function) {
  std::string_view name = context.text.substr(context.text.find(' ') + 1);
  if (const std::size_t open = name.find('('); open != std::string_view::npos) name = name.substr(0, open);
  StoreCut(context, function.name, name, "function name");

  int depth = 1;
  int slot = 0;
  int set = 0;
  while (depth > 0) {
    const auto line = lines.Next();
    if (!line) {
      context.Note("file ends inside the function; read as far as it goes");
      return;
    }
    context.line = lines.lineNumber();
    context.text = *line;
    if (StartsWith(*line, "if ")) {
      function.setsUsed = 1;
      ++depth;
      slot = 0;
    } else if (StartsWith(*line, "end")) {
      --depth;
      slot = 0;
    } else if (StartsWith(*line, "elseif")) {
      ++set;
      slot = 0;
      if (set < kSetsPerFunction) {
        ++function.setsUsed;
      } else {
        context.Note("a function holds 4 sets; the commands of this one are dropped");
      }
    } else if (StartsWith(*line, "%flag") || IsFlagLine(*line)) {
      slot = 0;
    } else {
      const std::size_t open = line->find('(');
      if (open == std::string_view::npos) {
        // As the editor always has: a line that is no call ends the function.
        context.Note("no \"(\": the function ends here and the line is dropped");
        return;
      }
      if (set >= kSetsPerFunction) continue;
      if (slot >= kSlotsPerSet) {
        context.Note("a set holds 8 commands; this one is dropped");
        continue;
      }
      if (ReadCommand(context, function, *line, open, EntryIndex(slot, set))) ++slot;
    }
  }
}

}  // namespace

// A level the editor wrote never comes near this many.
constexpr int kMaxLevelFunctions = 1000;

void ReadFunctionBlock(Context& context, LineSource& lines) {
  LevelDocument& level = context.level;
  // Each record takes some 4 KB, so a file of nothing but function heads
  // would take hundreds of times its size: past the limit the block is read
  // (its lines are the function's, not the level's) and dropped.
  if (level.functions().count() >= kMaxLevelFunctions) {
    context.Note("a level holds at most " + std::to_string(kMaxLevelFunctions) + " functions; this one is passed over");
    LevelFunction dropped;
    if (context.where) context.where->current = -1;
    ReadFunctionBody(context, lines, dropped);
    return;
  }
  const int position = level.CreateFunction(context.report.log);
  LevelFunction function = level.functions().at(position);
  if (context.where) context.where->Function(position, context.line);
  ReadFunctionBody(context, lines, function);
  level.SetFunction(position, function);
}

}  // namespace quarrion::reader
