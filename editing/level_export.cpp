#include "editing/level_export.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>

#include "editing/editor.h"
#include "levelfile/export_template.h"
#include "editing/level_saving.h"
#include "levelfile/level_writer.h"
#include "levelfile/safe_file.h"
#include "tiles/whole_file.h"

namespace quarrion {

namespace fs = std::filesystem;

fs::path ExportTemplatesDirectory(const TilePlaces& places) {
  const fs::path& data = places.fallbacks.dataDirectory;
  return data.empty() ? fs::path() : data / "export";
}

std::vector<fs::path> ListExportTemplates(const fs::path& directory) {
  std::vector<fs::path> found;
  std::error_code ec;
  if (directory.empty() || !fs::is_directory(directory, ec)) return found;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Hidden files are the tools' (an editor's backup, a temporary file).
    if (name.empty() || name[0] == '.' || name.back() == '~') continue;
    std::error_code kind;
    if (it->is_regular_file(kind)) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string TodayIsoDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::optional<LevelExport> ExportLevelText(const LevelDocument& level, const ImageTable& images,
                                           std::string_view templateText, std::string_view date, std::string& error,
                                           std::vector<std::string>* notes) {
  const auto parsed = ParseExportTemplate(templateText, error);
  if (!parsed) return std::nullopt;
  ExportValues values;
  values.lua = FormatLevel(level, images, notes, LuaForm::Lua5);
  values.title = level.settings().mapName;
  values.author = level.settings().author;
  values.date = date;
  auto text = FillExportTemplate(*parsed, values, error);
  if (!text) return std::nullopt;
  return LevelExport{std::move(*text), parsed->extension};
}

fs::path ExportFileFor(const fs::path& levelFile, std::string_view extension) {
  return levelFile.parent_path() / (levelFile.stem().string() + "." + std::string(extension));
}

std::optional<fs::path> ExportLevel(Editor& editor, const fs::path& templateFile) {
  const fs::path& levelFile = editor.files.level;
  if (levelFile.empty()) {
    Report(editor, "could not export: the level has no file yet; save it first, and the export is written beside it");
    return std::nullopt;
  }
  std::string templateText, error;
  if (!ReadWholeFile(templateFile, templateText, error, kMaxExportTemplateBytes)) {
    Report(editor, "could not read " + templateFile.string() + ": " + error);
    return std::nullopt;
  }
  std::vector<std::string> notes;
  const auto exported = ExportLevelText(editor.document, editor.images, templateText, TodayIsoDate(), error, &notes);
  if (!exported) {
    Report(editor, "could not export through " + templateFile.filename().string() + ": " + error);
    return std::nullopt;
  }
  const fs::path target = ExportFileFor(levelFile, exported->extension);
  std::error_code ec;
  if (target.lexically_normal() == levelFile.lexically_normal() || fs::equivalent(target, levelFile, ec)) {
    Report(editor, "could not export to " + target.string() + ": that is the level's own file");
    return std::nullopt;
  }
  if (!WriteFileSafely(target, exported->text, error)) {
    Report(editor, "could not write " + target.string() + ": " + error);
    return std::nullopt;
  }
  for (const std::string& note : notes) editor.log.Append(note);
  editor.log.Append("exported to " + target.string());
  return target;
}

}  // namespace quarrion
