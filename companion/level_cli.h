#pragma once
// quarrion-level, the command-line companion: checks level files in batches,
// writes them back in the editor's own form, shows what the editor makes of
// the tile directory, and saves levels into level packs and lists them. It
// runs the editor's own reader, writer and pack save over an editor object
// with a desktop that shows nothing.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

struct Picture;

// Runs the program with its arguments (without the program name). Reports go
// to out, problems to err. Returns the exit status: 0 success, 1 a file could
// not be read or written, 2 bad usage.
int RunLevelCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The picture as a PAM file: P7 header, TUPLTYPE RGB_ALPHA, then RGBA bytes.
std::string PamImage(const Picture& picture);
// The tile's file name with ".pam" in place of its ".bmp" (any letter case).
std::string PamFileName(std::string_view tileFileName);

}  // namespace quarrion
