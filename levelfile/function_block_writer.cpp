/*
 * Writes one level function as Lua text, in the shape the function block reader takes apart again.
 * AppendFunctionBlock puts out the head, the counter step and an if chain with one branch for each
 * set used, and asks FormatCommandLine for the line of each slot. The Lua form chosen changes only
 * the name of the flag table.
 */
#include "levelfile/function_block_writer.h"

#include <algorithm>

#include "levelfile/lua_text.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

constexpr std::string_view kEol = "\r\n";
constexpr std::string_view kSendMessage = "vexlor.SendMessage";

void AppendFlag(std::string& out, LuaForm form, int number) {
  out += FlagTableName(form);
  out += '[';
  AppendNumber(out, number);
  out += ']';
}

}  // namespace

// The whole word must match for vexlor.SendMessage, only the beginning for set_ and kill_
// commands. A kill_ line carries no target, just the two parameters.
std::string FormatCommandLine(const LevelFunction& function, int entry) {
  const auto e = static_cast<std::size_t>(entry);
  const std::string_view command = function.command[e].view();
  std::string line;
  if (command == kSendMessage) {
    line += kSendMessage;
    line += "(vexlor.GetNamedObject(";
    AppendLuaString(line, function.target[e].view());
    line += "), ";
    AppendLuaString(line, function.param1[e].view());
    line += ", ";
    AppendLuaString(line, function.param2[e].view());
    line += ");";
  } else if (StartsWith(command, "set_")) {
    line += LuaName(command);
    line += '(';
    AppendLuaString(line, function.target[e].view());
    line += ", ";
    AppendLuaString(line, function.param1[e].view());
    line += ", ";
    AppendLuaString(line, function.param2[e].view());
    line += ");";
  } else if (StartsWith(command, "kill_")) {
    // Outside quotes only numbers: whatever follows the digits is not code we meant.
    line += LuaName(command);
    line += '(';
    AppendNumber(line, ReadInteger(function.param1[e].view()));
    line += ", ";
    AppendNumber(line, ReadInteger(function.param2[e].view()));
    line += ");";
  }
  return line;
}

void AppendFunctionBlock(std::string& out, const LevelFunction& function, LuaForm form) {
  const int n = function.number;
  // The function editor keeps setsUsed in 0..4; a damaged record must not
  // reach past the four sets the entries hold.
  const int sets = std::clamp(function.setsUsed, 0, kSetsPerFunction);
  out += kEol;
  out += kEol;
  out += "function ";
  out += LuaName(function.name.view());
  out += "()";
  out += kEol;
  // The counter goes up first and wraps before the sets are tested. With 3 sets, a counter at 0
  // becomes 1 and the second set runs; at 2 it becomes 3, is put back to 0 and the first set runs.
  AppendFlag(out, form, n);
  out += " = ";
  AppendFlag(out, form, n);
  out += " + 1";
  out += kEol;
  out += "if ";
  AppendFlag(out, form, n);
  out += " == ";
  AppendNumber(out, sets);
  out += " then ";
  AppendFlag(out, form, n);
  out += " = 0";
  out += kEol;
  out += "end";
  out += kEol;
  for (int set = 0; set < sets; ++set) {
    out += set == 0 ? "if " : "elseif ";
    AppendFlag(out, form, n);
    out += " == ";
    AppendNumber(out, set);
    out += " then";
    out += kEol;
    for (int slot = 0; slot < kSlotsPerSet; ++slot) {
      const std::string line = FormatCommandLine(function, EntryIndex(slot, set));
      // An unwritten entry leaves no gap in the file, so commands in slots 0 and 2 are read back
      // as slots 0 and 1.
      if (line.empty()) continue;
      out += line;
      out += kEol;
    }
  }
  // Without a set no "if" was opened, and an "end" here would close the function too early.
  if (sets != 0) {
    out += "end";
    out += kEol;
  }
  out += "end";
  out += kEol;
}

}  // namespace quarrion
