#pragma once
// The names a level function cannot have. The game runs a level file in one
// Lua state with its own functions and the standard library: a function of
// the file whose name is a global there replaces that global, and the level
// (or the game) then calls the function instead. The list is the one place
// that knows these names: Lua's keywords, every global the written level sets
// or calls, and the globals of Lua's standard library.

#include <string_view>

namespace quarrion {

// "and", "end", "while", ...: never a name at all.
bool IsLuaKeyword(std::string_view name);

// A keyword, a global the written level uses (create_world, levelw, flag,
// AddRubberBand, vexlor, oxyd_shuffle, and every set_ and kill_ word, since
// a command line calls whatever such word it holds), or a global of Lua's
// standard library (os, io, string, print, ...). Letter case counts, as in Lua.
bool IsReservedName(std::string_view name);

}  // namespace quarrion
