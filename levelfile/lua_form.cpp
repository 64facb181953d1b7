#include "levelfile/lua_form.h"

#include "levelfile/lua_text.h"
#include "model/level_model.h"

namespace quarrion {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits from at; returns the position after them.
std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

}  // namespace

bool IsDecimalNumber(std::string_view text) {
  std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t digits = SkipDigits(text, at);
  if (digits == at) return false;
  at = digits;
  if (at == text.size()) return true;
  if (text[at] != '.') return false;
  const std::size_t fraction = SkipDigits(text, at + 1);
  return fraction > at + 1 && fraction == text.size();
}

bool HoldsWords(int attribute) {
  switch (attribute) {
    case kAttrName:
    case kAttrText:
    case kAttrTarget:
    case kAttrAction:
    case kAttrSignal:
    case kAttrFlavor:
    case kAttrType: return true;
    default: return false;
  }
}

void AppendAttributeValue(std::string& out, LuaForm form, int attribute, std::string_view value) {
  // A decimal number is Lua source as it stands: nothing in it can become
  // other code.
  if (form == LuaForm::Lua5 && !HoldsWords(attribute) && IsDecimalNumber(value)) {
    out += value;
    return;
  }
  AppendLuaString(out, value);
}

std::string_view FlagTableName(LuaForm form) { return form == LuaForm::Lua5 ? "flag" : "%flag"; }

}  // namespace quarrion
