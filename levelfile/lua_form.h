#pragma once
// The two forms of the level file. The first is the game's old form, run by
// Lua 4: functions reach the file's flag table as the upvalue "%flag", and
// every attribute value is a string. The Lua 5 form is what the game runs
// today: Lua 5 has no upvalue syntax (the chunk's "local flag" is an upvalue
// by itself), and the game refuses a string where it wants a number, so an
// attribute whose text is a decimal number is written as a Lua number. The
// reader reads either.

#include <string>
#include <string_view>

namespace quarrion {

enum class LuaForm { Lua4, Lua5 };

// Whether the whole text is a decimal number: an optional minus sign, digits,
// and optionally a point and digits ("0", "-3", "10.5"; not "1e3", " 5",
// "0x10", "5." or the empty text).
bool IsDecimalNumber(std::string_view text);

// Whether the attribute holds names or words (name, text, target, action,
// signal, flavor, type): those stay strings in both forms, whatever their text.
bool HoldsWords(int attribute);

// Appends one attribute value: a Lua string, or in the Lua 5 form the number
// itself when the text is a decimal number and the attribute holds none of
// the names and words.
void AppendAttributeValue(std::string& out, LuaForm form, int attribute, std::string_view value);

// How a function of the file names the flag table: "%flag" or "flag".
std::string_view FlagTableName(LuaForm form);

}  // namespace quarrion
