#pragma once
// A Lua 5.4 interpreter with a stub of the game's level functions that
// records every call a level file makes, so a test can compare what the game
// would build with the level that was written.

#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace quarrion::testing {

// One recorded call: its name, then each argument as Lua's tostring gives it.
// Attribute tables come as key, value pairs in the attribute table's order.
// Actors and stones handed to a call come as "object:NAME" and "stone:X,Y".
using LuaRecord = std::vector<std::string>;

class LuaLevelRun {
 public:
  LuaLevelRun();
  ~LuaLevelRun();
  LuaLevelRun(const LuaLevelRun&) = delete;
  LuaLevelRun& operator=(const LuaLevelRun&) = delete;

  // Runs a level file; the empty text on success, else Lua's message. Lua 5
  // has no upvalue syntax: "%flag" is read as "flag", which means the same.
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
  lua_State* L_;
};

}  // namespace quarrion::testing
