// The pack index reader and rewrite on any bytes. The first line of the input
// stands for the typed pack name, the author and the map name (split at "|"),
// the rest for the old pack index.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "levelfile/level_pack.h"
#include "levelfile/safe_names.h"

namespace {

using namespace quarrion;

void Require(bool condition) {
  if (!condition) std::abort();
}

std::string_view Take(std::string_view& text, char separator) {
  const auto at = text.find(separator);
  std::string_view part = text.substr(0, at);
  text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
  return part;
}

bool SafeName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\\"") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view index(reinterpret_cast<const char*>(data), size);
  std::string_view names = Take(index, '\n');
  const std::string_view typed = Take(names, '|');
  const std::string_view author = Take(names, '|');
  const std::string_view mapName = names;

  const std::string indexFile = PackIndexFileName(typed);
  Require(SafeName(indexFile) && indexFile.rfind("index_", 0) == 0);
  PackName(indexFile);
  const std::string base = LevelBaseName(author, mapName);
  Require(SafeName(base) && SafeName(LevelFileName(base)));

  const PackEntry saved = SavedLevelEntry(author, mapName);
  const std::string once = RewritePackIndex(index, saved);
  const std::string last = FormatPackEntry(saved);
  Require(once.size() >= last.size() && once.compare(once.size() - last.size(), last.size(), last) == 0);
  // What was written reads back as written: a second save changes nothing.
  Require(RewritePackIndex(once, saved) == once);
  // The saved entry is read back from its own line with the fields it was given.
  const auto back = ReadPackEntry(std::string_view(last).substr(0, last.size() - 2));
  Require(back && back->file == saved.file && back->name == PackFieldText(saved.name) &&
          back->author == PackFieldText(saved.author));
  return 0;
}
