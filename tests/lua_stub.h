#pragma once
// A Lua 5.4 interpreter with a stub of the game's level functions that
// records every call a level file makes, so a test can compare what the game
// would build with the level that was written.

#include <string>
#include <string_view>
#include <vector>

#include "levelfile/lua_form.h"

struct lua_State;

namespace quarrion::testing {

// One recorded call: its name, then each argument as Lua's tostring gives it.
// Attribute tables come as key, value pairs in the attribute table's order.
// Actors and stones handed to a call come as "object:NAME" and "stone:X,Y".
using LuaRecord = std::vector<std::string>;

class LuaLevelRun {
 public:
  // For the old form the run reads "%flag" as "flag", which means the same
  // in Lua 5; the Lua 5 form runs as it is, and the stub then refuses, as
  // the game does, a string attribute whose text is a number (words and
  // names, such as "name" and "text", must be strings).
  explicit LuaLevelRun(LuaForm form = LuaForm::Lua4);
  ~LuaLevelRun();
  LuaLevelRun(const LuaLevelRun&) = delete;
  LuaLevelRun& operator=(const LuaLevelRun&) = delete;

  // Runs a level file; the empty text on success, else Lua's message.
  std::string Run(std::string_view levelText);
  // Only compiles it: the empty text when it is valid Lua.
  std::string Compile(std::string_view levelText);
  // Calls a global function without arguments; the empty text on success.
  std::string Call(const std::string& name);
  // The calls recorded since the last time, in order.
  std::vector<LuaRecord> TakeRecords();
  // The value the level gave vexlor.ConserveLevel: "true", "false" or "nil".
  std::string ConserveLevel();

 private:
  std::string Load(std::string_view levelText);  // leaves the chunk on the stack when it compiles
  std::string Protected(int arguments);
  LuaForm form_;
  lua_State* L_;
};

}  // namespace quarrion::testing
