#pragma once
// Templates: ordinary level files in a templates directory of their own, from
// which a new level is started, and into which the level can be saved.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

struct Directories;
struct Editor;
struct Settings;

// Lists the ".lua" files of the templates directory (the directory chosen
// last when the settings name none) with their extension, sorted by name
// ignoring letter case. Like every template operation it makes the templates
// directory the one chosen last (a missing one leaves that as it is).
std::vector<std::string> ListTemplates(const Settings& settings, Directories& directories);

// A typed template name as a file name in the templates directory: "/" and
// "\" become "_", a name that would start with "." gets a leading "_", and
// ".lua" is appended unless the name ends in it.
std::string CompleteTemplateName(std::string_view name);

// Loads the template as the level, as one step "New from Template". False
// when it could not be read (the level stays as it was, and the user is told).
bool LoadTemplate(Editor& editor, std::string_view name);
// Writes the level as the template of that name in the templates directory,
// replacing one of that name: a name as listed is that template's file, any
// other name is completed. A name holding a control character is refused
// with a message. False when it could not be written.
bool SaveTemplate(Editor& editor, std::string_view name);
// Deletes the template of that name (as listed, else completed), and tells
// which file went in deleted. On failure the message box
// "could not delete <file>: <reason>" is shown and false returned.
bool DeleteTemplate(Editor& editor, std::string_view name, std::string* deleted = nullptr);

}  // namespace quarrion
