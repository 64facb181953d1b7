#pragma once
// A dialog template or a control that the program's own code asks for by name
// and that is not there is a fault of the build, never of the user's input.
// It is reported here: by default a line on standard error, and in a debug
// build the program stops; the tests set a handler that fails the test. The
// caller then goes on without it (an empty template, no widget), so a
// release build still opens its windows.

#include <string_view>

namespace quarrion {

using MissingResourceHandler = void (*)(std::string_view what);

// Replaces the handler (null: the default one) and returns the one before.
MissingResourceHandler SetMissingResourceHandler(MissingResourceHandler handler);

// what: "IDD_ENTER has no control named \"OK\"", and the like.
void ReportMissingResource(std::string_view what);

}  // namespace quarrion
