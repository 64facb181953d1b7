#pragma once
// Marks a text of the program's own for the translation catalogue. The core
// keeps and compares its texts in English; the Qt shell looks a marked text
// up in the user's language where it shows it, under the same context. The
// catalogue's extractor finds the marker by its name in the source text, so
// the core spells it as Qt does, without including Qt; the definition is the
// same token for token, which makes a second definition harmless.
//
//   .label = QT_TRANSLATE_NOOP("Menu", "&Open LUA file")

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include <initializer_list>
#include <string>
#include <string_view>

namespace quarrion {

// The pattern with %1 .. %9 replaced by the arguments in one pass (an
// argument's own "%1" stays as it is); a number without an argument stays.
// A message with parts is made from one marked pattern, so that the shell
// can find the pattern again and show it translated with the same parts.
std::string WithArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace quarrion
