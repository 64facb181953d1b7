#include "levelfile/safe_names.h"

#include "model/text_util.h"

namespace quarrion {

namespace {

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

}  // namespace

std::string SafeFileBaseName(std::string_view text) {
  std::string name(text);
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '"' || IsControl(c)) c = '_';
  if (name.empty() || name.front() == '.') name.insert(name.begin(), '_');
  return name;
}

std::string PackAuthor(std::string_view author) { return author.empty() ? std::string("_vyk") : std::string(author); }

std::string LevelBaseName(std::string_view author, std::string_view mapName) {
  std::string base = PackAuthor(author);
  base += '_';
  base += mapName.empty() ? std::string_view("0000") : mapName;
  return SafeFileBaseName(base);
}

std::string LevelFileName(std::string_view baseName) {
  std::string name(baseName);
  if (name.size() < 4 || ToLowerAscii(name.substr(name.size() - 4)) != ".lua") name += ".lua";
  return name;
}

std::string PackIndexFileName(std::string_view typed) {
  // The dialog hands back a path; the pack index always lies in the directory
  // the dialog chose, so any directory part of the typed text is dropped.
  const auto slash = typed.find_last_of("/\\");
  if (slash != std::string_view::npos) typed.remove_prefix(slash + 1);
  std::string name = ToLowerAscii(typed);
  if (!StartsWith(name, "index_")) name.insert(0, "index_");
  if (!Contains(name, ".txt")) name += ".txt";
  return SafeFileBaseName(name);
}

std::string PackName(std::string_view indexFileName) {
  auto start = indexFileName.find("index_");
  if (start == std::string_view::npos) return {};
  start += 6;
  const auto end = indexFileName.find(".txt", start);
  return std::string(indexFileName.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace quarrion
