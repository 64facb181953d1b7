#pragma once
// One level function as the Lua function the game calls: a counter in the
// file's flag table picks the set that runs, so successive calls run the sets
// in turn.

#include <string>

#include "levelfile/lua_form.h"
#include "model/level_function.h"

namespace quarrion {

// Appends the block: two empty lines, the head, the counter lines, the sets.
void AppendFunctionBlock(std::string& out, const LevelFunction& function, LuaForm form = LuaForm::Lua4);

// The command line of one entry, without its line end; empty for a command
// word the game has no call for (such entries are not written).
std::string FormatCommandLine(const LevelFunction& function, int entry);

}  // namespace quarrion
