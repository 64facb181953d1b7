#include "editing/settings.h"

#include <memory>

#include "model/text_list.h"
#include "model/text_util.h"
#include "tiles/whole_file.h"

namespace quarrion {

std::optional<std::string> LineReader::Next() {
  std::string line;
  bool any = false;
  for (;;) {
    if (limit_ != 0 && line.size() == limit_) break;
    const int c = std::fgetc(file_);
    if (c == EOF) break;
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ++lineNumber_;
      return line;
    }
    line.push_back(static_cast<char>(c));
  }
  if (!any) return std::nullopt;
  ++lineNumber_;
  return line;
}

namespace {

constexpr std::size_t kSettingsLineLimit = 255;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool IsSkipped(const std::string& line) { return line.size() < 3 || line[0] == ';'; }

// Reads to the first line equal to the header (letter case ignored); false at the end of the file.
bool SeekSection(LineReader& reader, std::string_view header) {
  while (auto line = reader.Next())
    if (EqualsIgnoringCase(*line, header)) return true;
  return false;
}

// The next value line as a path; a section header in its place gives no path.
std::optional<std::string> ReadPath(LineReader& reader, bool& atEnd) {
  while (auto line = reader.Next()) {
    if (IsSkipped(*line)) continue;
    if ((*line)[0] == '[') return std::nullopt;
    return *line;
  }
  atEnd = true;
  return std::nullopt;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "LuaForm = 5" (blanks around the key and the value allowed) gives the
// Lua 5 form, any other value the old one; a line of another key, nothing.
std::optional<LuaForm> ReadLuaFormLine(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos || TrimBlanks(line.substr(0, equals)) != "LuaForm") return std::nullopt;
  return TrimBlanks(line.substr(equals + 1)) == "5" ? LuaForm::Lua5 : LuaForm::Lua4;
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& path) {
  // Read-only: the editor never writes this file, so a read-only copy is as
  // good as any. Read whole and bounded first, so that a pipe or a device of
  // that name cannot hold up the start.
  std::string text, error;
  if (!ReadWholeFile(path, text, error, kMaxSettingsFileBytes) || text.empty()) return Settings{};
  std::unique_ptr<std::FILE, FileCloser> file(fmemopen(text.data(), text.size(), "rb"));
  if (!file) return Settings{};
  return ReadSettingsFrom(file.get());
}

Settings ReadSettingsFrom(std::FILE* file) {
  Settings settings;
  std::rewind(file);
  {
    LineReader reader(file, kSettingsLineLimit);
    if (SeekSection(reader, "[PATHS]")) {
      bool atEnd = false;
      if (auto levels = ReadPath(reader, atEnd)) settings.levelsDirectory = *levels;
      if (!atEnd)
        if (auto templates = ReadPath(reader, atEnd)) settings.templatesDirectory = *templates;
    }
  }

  std::rewind(file);
  LineReader reader(file, kSettingsLineLimit);
  if (SeekSection(reader, "[OPTIONS]")) {
    // The first line of each option counts; the next section ends them.
    bool cursorRead = false;
    bool formRead = false;
    while (auto line = reader.Next()) {
      if (IsSkipped(*line)) continue;
      if ((*line)[0] == '[') break;
      if (Contains(*line, "EE_Cursor")) {
        if (cursorRead) continue;
        cursorRead = true;
        const auto equals = line->find('=');
        settings.cursorOption = equals == std::string::npos ? 0 : ReadInteger(std::string_view(*line).substr(equals + 1));
      } else if (!formRead) {
        if (const auto form = ReadLuaFormLine(*line)) {
          formRead = true;
          settings.luaForm = *form;
        }
      }
    }
  }
  return settings;
}

}  // namespace quarrion
