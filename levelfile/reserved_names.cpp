#include "levelfile/reserved_names.h"

#include <algorithm>
#include <iterator>

#include "model/text_util.h"

namespace quarrion {

namespace {

constexpr std::string_view kKeywords[] = {"and",   "break", "do",     "else",   "elseif", "end",  "false", "for",
                                          "function", "goto", "if",   "in",     "local",  "nil",  "not",   "or",
                                          "repeat", "return", "then", "true",   "until",  "while"};

// What a written level names outside its strings: the size, the counter
// table, the calls of the header, the shuffle line, the bands and the game's
// table that the force, the messages and the band ends go through.
constexpr std::string_view kLevelGlobals[] = {"levelw",       "levelh",        "flag",  "create_world",
                                              "oxyd_shuffle", "AddRubberBand", "vexlor"};
// Every set_ and kill_ word: the object lines use four of them, and a
// command line calls whatever word of these kinds the designer typed.
constexpr std::string_view kLevelPrefixes[] = {"set_", "kill_"};

// The standard library's globals: Lua 5's, and the basic functions of the
// Lua 4 the levels are written for.
constexpr std::string_view kLibraryGlobals[] = {
    // Lua 5
    "_G", "_VERSION", "_ENV", "assert", "bit32", "collectgarbage", "coroutine", "debug", "dofile", "error",
    "getmetatable", "io", "ipairs", "load", "loadfile", "loadstring", "math", "module", "next", "os", "package",
    "pairs", "pcall", "print", "rawequal", "rawget", "rawlen", "rawset", "require", "select", "setmetatable",
    "string", "table", "tonumber", "tostring", "type", "unpack", "utf8", "warn", "xpcall",
    // Lua 4
    "_ALERT", "_ERRORMESSAGE", "call", "copytagmethods", "dostring", "foreach", "foreachi", "getglobal", "getn",
    "gettagmethod", "globals", "newtag", "setglobal", "settag", "settagmethod", "sort", "tag", "tinsert",
    "tremove"};

bool In(std::string_view name, const auto& list) { return std::find(std::begin(list), std::end(list), name) != std::end(list); }

}  // namespace

bool IsLuaKeyword(std::string_view name) { return In(name, kKeywords); }

bool IsReservedName(std::string_view name) {
  if (IsLuaKeyword(name) || In(name, kLevelGlobals) || In(name, kLibraryGlobals)) return true;
  return std::any_of(std::begin(kLevelPrefixes), std::end(kLevelPrefixes),
                     [&](std::string_view prefix) { return StartsWith(name, prefix); });
}

}  // namespace quarrion
