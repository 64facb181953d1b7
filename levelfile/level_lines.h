#pragma once
// The object lines, band lines and function blocks of a text read into a
// level as they come, the level left as it was otherwise: no reset first and
// no header, settings or size lines. What the clipboard carries is read so.

#include <random>
#include <string_view>

namespace quarrion {

class ImageTable;
class LevelDocument;
class Log;

// Each object is placed as the reader places it, each band line the editor's
// form appended to the band list, each function created (logged in log).
void ReadLevelLines(LevelDocument& level, const ImageTable& images, std::string_view text, std::mt19937& random, Log& log);

}  // namespace quarrion
