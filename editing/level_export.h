#pragma once
// Export Level: the level written through an export template of the user's
// (levelfile/export_template.h) into a file beside the level file, named as
// the level file with the template's extension. An export only writes that
// file: the level, its file and the history stay as they are.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

struct Editor;
class ImageTable;
class LevelDocument;
struct TilePlaces;

// A template is a page of text around the level, not a level itself.
constexpr std::size_t kMaxExportTemplateBytes = std::size_t{1} << 20;

// Where the user keeps export templates: "export" in the data directory
// (~/.local/share/quarrion/export); empty when there is no data directory.
std::filesystem::path ExportTemplatesDirectory(const TilePlaces& places);

// The plain files of the directory, by name; none when it is missing.
std::vector<std::filesystem::path> ListExportTemplates(const std::filesystem::path& directory);

// Today's date as YYYY-MM-DD, in local time.
std::string TodayIsoDate();

// The exported text and the extension of its file.
struct LevelExport {
  std::string text;
  std::string extension;
};

// The level through the template's text, with {lua} in the Lua 5 form and
// {date} the date given; nothing, with why in error, for a template without
// its extension line or with an unknown placeholder. What the writer could
// write only as a comment goes to notes.
std::optional<LevelExport> ExportLevelText(const LevelDocument& level, const ImageTable& images,
                                           std::string_view templateText, std::string_view date, std::string& error,
                                           std::vector<std::string>* notes = nullptr);

// The level file's name with the extension in place of its own.
std::filesystem::path ExportFileFor(const std::filesystem::path& levelFile, std::string_view extension);

// Exports the editor's level through the template file into the file
// ExportFileFor names beside the level's file, with the safe write. Refused
// when the level has no file yet, and when the export would replace the
// level's own file. The result is logged ("exported to FILE") and a failure
// shown; the written file, or nothing.
std::optional<std::filesystem::path> ExportLevel(Editor& editor, const std::filesystem::path& templateFile);

}  // namespace quarrion
