#include "editing/level_templates.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "editing/message_texts.h"
#include "model/text_list.h"
#include "model/text_util.h"
#include "model/translatable.h"

namespace quarrion {

namespace fs = std::filesystem;

std::vector<std::string> ListTemplates(const Settings& settings, Directories& directories) {
  const fs::path directory = EnterTemplatesDirectory(settings, directories);
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, error), end; !error && it != end;
       it.increment(error)) {
    const fs::path& path = it->path();
    if (path.extension() != ".lua") continue;
    std::error_code kind;
    if (fs::is_directory(it->status(kind))) continue;
    names.push_back(path.filename().string());
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = ToLowerAscii(a), lb = ToLowerAscii(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

std::string CompleteTemplateName(std::string_view name) {
  std::string file(name);
  // The name stays a name inside the templates directory.
  std::replace(file.begin(), file.end(), '/', '_');
  std::replace(file.begin(), file.end(), '\\', '_');
  if (!file.empty() && file.front() == '.') file.insert(file.begin(), '_');
  // Only names ending in ".lua" are listed, so a template saved under any
  // other name could never be chosen again.
  if (!EndsWith(file, ".lua")) file += ".lua";
  return file;
}

namespace {

constexpr std::string_view kControlCharacterRefusal =
    QT_TRANSLATE_NOOP("Message", "a template name cannot hold control characters");

bool HoldsControlCharacter(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

// The file a name from the template lists stands for: a template listed
// under exactly that name is that file (".hidden.lua" among them, which
// completing would turn into another name); any other name is completed.
std::string TemplateFile(const fs::path& directory, std::string_view name) {
  const bool plain = name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
  if (plain && EndsWith(name, ".lua")) {
    std::error_code error;
    if (fs::is_regular_file(InDirectory(directory, std::string(name)), error)) return std::string(name);
  }
  return CompleteTemplateName(name);
}

void Refuse(Editor& editor, const std::string& message) {
  editor.log.Append(message);
  editor.desktop.ShowMessage(message);
}

}  // namespace

bool LoadTemplate(Editor& editor, std::string_view name) {
  const fs::path directory = EnterTemplatesDirectory(editor.settings, editor.files.directories);
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "New from Template"));
  return ReadLevelFile(editor, InDirectory(directory, std::string(name))) == 1;
}

bool SaveTemplate(Editor& editor, std::string_view name) {
  if (name.empty()) return false;
  // A name is never cut short at a character a file name cannot show.
  if (HoldsControlCharacter(name)) {
    Refuse(editor, std::string(kControlCharacterRefusal));
    return false;
  }
  std::error_code made;
  if (editor.settings.madeOnFirstSave)
    fs::create_directories(InDirectory(editor.files.directories.start, editor.settings.templatesDirectory), made);
  const fs::path directory = EnterTemplatesDirectory(editor.settings, editor.files.directories);
  return WriteLevelFile(editor, InDirectory(directory, TemplateFile(directory, name)));
}

bool DeleteTemplate(Editor& editor, std::string_view name, std::string* deleted) {
  if (HoldsControlCharacter(name)) {
    Refuse(editor, std::string(kControlCharacterRefusal));
    return false;
  }
  const fs::path directory = EnterTemplatesDirectory(editor.settings, editor.files.directories);
  const std::string file = TemplateFile(directory, name);
  const fs::path path = InDirectory(directory, file);
  std::error_code error;
  // Only a file: remove() would take an empty directory of that name too.
  const auto status = fs::symlink_status(path, error);
  if (!error && fs::is_directory(status)) error = std::make_error_code(std::errc::is_a_directory);
  if (!error && !fs::remove(path, error) && !error) error = std::make_error_code(std::errc::no_such_file_or_directory);
  if (!error) {
    if (deleted) *deleted = file;
    return true;
  }
  Refuse(editor, WithArgs(message::kCouldNotDelete, {file, error.message()}));
  return false;
}

}  // namespace quarrion
