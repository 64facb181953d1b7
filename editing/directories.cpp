#include "editing/directories.h"

#include <system_error>

#include "model/log.h"
#include "editing/settings.h"

namespace quarrion {

namespace fs = std::filesystem;

fs::path InDirectory(const fs::path& directory, const fs::path& path) {
  if (directory.empty() || path.is_absolute()) return path;
  return directory / path;
}

fs::path LevelDialogStart(const Settings& settings, const Directories& directories, Log& log) {
  const std::string& levels = settings.levelsDirectory;
  if (levels.empty()) return directories.chosen;
  std::error_code ec;
  const fs::path directory = InDirectory(directories.start, levels);
  if (fs::is_directory(directory, ec)) return directory;
  if (!ec) ec = std::make_error_code(fs::exists(directory) ? std::errc::not_a_directory : std::errc::no_such_file_or_directory);
  log.Append("could not change to " + levels + ": " + ec.message());
  return directories.chosen;
}

fs::path TakeChosenFile(Directories& directories, const fs::path& dialogStart, const fs::path& chosen) {
  const fs::path file = InDirectory(dialogStart, chosen).lexically_normal();
  if (file.has_parent_path()) directories.chosen = file.parent_path();
  return file;
}

fs::path EnterTemplatesDirectory(const Settings& settings, Directories& directories) {
  const std::string& templates = settings.templatesDirectory;
  if (templates.empty()) return directories.chosen;
  const fs::path directory = InDirectory(directories.start, templates);
  // A missing templates directory leaves the directory chosen last as it is.
  std::error_code ec;
  if (fs::is_directory(directory, ec)) directories.chosen = directory;
  return directory;
}

}  // namespace quarrion
