/*
 * Runs the editor's level reading, checking, saving, drawing and exporting from a command line,
 * with the return value as the exit status: 0 done, 1 a file failed or --strict objected, 2 bad
 * usage or no tile pictures. RunLevelCli passes the arguments to Parse, which settles the tile
 * directory and refuses wrong combinations, so the command functions index the file list and
 * dereference optionals without testing again. Commands that read a level load the image table
 * first, because the reader places objects from it, and then read into a reset document. Reports
 * go to out and failures to err, with text taken from level files passed through Shown.
 */
#include "companion/level_cli.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <system_error>

#include "editing/desktop.h"
#include "editing/editor.h"
#include "editing/help.h"
#include "editing/level_check.h"
#include "editing/level_export.h"
#include "editing/level_picture.h"
#include "editing/level_saving.h"
#include "editing/map_picture.h"
#include "editing/places.h"
#include "editing/quiet_desktop.h"
#include "levelfile/level_pack.h"
#include "levelfile/pack_edit.h"
#include "levelfile/level_reader.h"
#include "levelfile/level_writer.h"
#include "levelfile/safe_file.h"
#include "levelfile/source_lines.h"
#include "model/level_document.h"
#include "model/text_util.h"
#include "tiles/averaging.h"
#include "tiles/image_table.h"
#include "tiles/picture.h"
#include "tiles/png_writer.h"

namespace quarrion {

namespace fs = std::filesystem;

namespace {

// Printed after every usage error as well as by --help. A new option or command has to be entered
// here, in kHelp and in Parse, since nothing ties the three together.
constexpr std::string_view kUsage =
    "usage: quarrion-level check FILE... [--strict] [--gfx DIR]\n"
    "       quarrion-level normalize FILE [-o OUT] [--gfx DIR]\n"
    "       quarrion-level render FILE -o OUT.png [--grid] [--scale N] [--gfx DIR]\n"
    "       quarrion-level export FILE --template TEMPLATE [-o OUT] [--gfx DIR]\n"
    "       quarrion-level tiles [--export DIR] [--gfx DIR]\n"
    "       quarrion-level pack add LEVEL DIR/index_NAME.txt [--replace] [--gfx DIR]\n"
    "       quarrion-level pack list DIR/index_NAME.txt\n"
    "       quarrion-level pack move DIR/index_NAME.txt FROM TO\n"
    "       quarrion-level pack remove DIR/index_NAME.txt N\n"
    "       quarrion-level pack par DIR/index_NAME.txt N TEXT\n"
    "       quarrion-level --help | --version\n";

// Follows kUsage directly on --help, hence the empty first line. The range given for --scale
// repeats kMaxScale as text and has to be changed along with it.
constexpr std::string_view kHelp =
    "\n"
    "commands:\n"
    "  check      read each level file with the editor's reader and print its\n"
    "             size, name, author, objects per layer, bands and functions,\n"
    "             and every line the reader passed over or could use only in\n"
    "             part, with its line number and why; then the level's problems\n"
    "             (errors: the level will misbehave; warnings: probably a\n"
    "             mistake), errors first, with the line each is about. Exit\n"
    "             status 0 when every file could be read, 1 otherwise.\n"
    "  normalize  read a level file and write it back in the editor's own form\n"
    "             (what the editor would save), to standard output or to OUT.\n"
    "  render     read a level file and draw all its levelw x levelh cells, 32\n"
    "             pixels each, with the rubber bands, as the editor's view draws\n"
    "             them, into the PNG file OUT.png.\n"
    "  export     read a level file and write it through an export template:\n"
    "             the template's first line names the extension of the file it\n"
    "             makes (\"# extension: xml\") and is not written; in the rest\n"
    "             {lua} (the level in the Lua 5 form), {title}, {author}, {id}\n"
    "             (made of the author and the map name) and {date} (YYYY-MM-DD)\n"
    "             are replaced, each also as {NAME:xml} with XML's special\n"
    "             characters escaped. A \"]]>\" in {lua} is split so that it\n"
    "             stays whole in a CDATA section. An unknown placeholder is an\n"
    "             error. Written to OUT, else beside FILE with the template's\n"
    "             extension in place of FILE's own; never over FILE itself.\n"
    "  tiles      list every file of the tile directory in load order with what\n"
    "             the editor made of it and whether its picture loaded.\n"
    "  pack add   read a level file and save it into the level pack with the\n"
    "             editor's own pack save: the pack is made and registered in\n"
    "             index.lua when new, the level's entry goes last, and the\n"
    "             level file is written beside the index. Prints the save's\n"
    "             log lines. A level file of that name beside the index that\n"
    "             is not LEVEL itself holds another level: it is replaced only\n"
    "             with --replace.\n"
    "  pack list  print the entries of a pack index, one a line: file, name,\n"
    "             author and par time, separated by tabs.\n"
    "  pack move  make entry FROM of the pack index entry TO; the entries\n"
    "             between move up or down by one.\n"
    "  pack remove  take entry N out of the pack index; the level file and\n"
    "             its picture stay.\n"
    "  pack par   give entry N the par time TEXT.\n"
    "             Entries are numbered from 1 as pack list prints them. The\n"
    "             index is changed as the editor's Level Pack window changes\n"
    "             it: under the pack directory's lock, every other entry kept\n"
    "             byte for byte, and replaced only once the new one is whole.\n"
    "\n"
    "options:\n"
    "  --gfx DIR     the tile directory (default: gfx in the working directory,\n"
    "                else the tile set installed with the program,\n"
    "                ../share/quarrion/gfx from its own directory).\n"
    "                The reader places only objects that have a picture there.\n"
    "  -o OUT        normalize: write OUT instead of standard output; render:\n"
    "                the picture's file; export: the exported file. The old OUT\n"
    "                is replaced only once the new one is complete.\n"
    "  --template TEMPLATE  export: the export template to write the level through.\n"
    "  --strict      check, render: exit status 1 also when a line was passed\n"
    "                over or used only in part; check: also when a level has\n"
    "                an error (warnings alone keep 0).\n"
    "  --grid        render: draw the dotted grid outline on every cell.\n"
    "  --replace     pack add: replace another level's file of the same name.\n"
    "  --scale N     render: make the picture N times smaller (N from 1 to 32),\n"
    "                each pixel the average of the N x N pixels it stands for.\n"
    "  --export DIR  tiles: write every loaded picture into DIR (made when\n"
    "                missing) as a PAM file (P7, RGB_ALPHA) named after its\n"
    "                tile, with .pam in place of .bmp.\n"
    "  -h, --help    show this text.\n"
    "  --version     show the version, the editor's own.\n"
    "  --            every argument after it is a file, even one beginning with -.\n"
    "\n"
    "exit status: 0 done, 1 a file could not be read or written (or, with\n"
    "--strict, a line was passed over or a level has an error), 2 bad usage\n"
    "or no tile pictures in the tile directory.\n";


// Text from a file or the command line as a report shows it: control
// characters, bytes above 127 and the backslash as escapes (\x1b, \xe9, \\),
// so nothing written into a level reaches the terminal raw; cut, since a
// hostile line can be megabytes long.
std::string Shown(std::string_view text) {
  // The limit counts bytes of input, not characters of output: 120 bytes that all need an escape
  // come out as 480 characters.
  constexpr std::size_t kShown = 120;
  constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (char c : text.substr(0, kShown)) {
    // Where char is signed, a byte such as 0xe9 is negative. Without this cast it would pass the
    // test against 0x20 and then index kHex with a negative number.
    const auto byte = static_cast<unsigned char>(c);
    // Doubling the backslash keeps escapes unambiguous: a file that holds the four characters \x1b
    // is shown as \\x1b, while a real escape byte is shown as \x1b.
    if (byte == '\\') {
      s += "\\\\";
    } else if (byte < 0x20 || byte >= 0x7f) {
      s += "\\x";
      // High half first, then the low half: 0xe9 gives the digits 14 and 9, written as e and 9.
      s += kHex[byte >> 4];
      s += kHex[byte & 15];
    } else {
      s += c;
    }
  }
  // Text of exactly 120 bytes is complete and gets no dots.
  if (text.size() > kShown) s += "...";
  return s;
}

// The lines the reader passed over, as the subcommands print them:
// "FILE:LINE: why: text", then how many more there were.
void PrintNotes(std::ostream& err, const std::string& file, const ReaderNotes& notes) {
  for (const ReaderNote& note : notes.kept())
    err << Shown(file) << ":" << note.line << ": " << Shown(note.why) << ": " << Shown(note.text) << "\n";
  if (notes.more() > 0) err << Shown(file) << ": " << MoreLinesLikeThese(notes.more()) << "\n";
}

// What one command line asked for. Parse returns it checked against the rules of its command,
// except when help or version is set: then command may be empty and gfx unset, so those two flags
// have to be looked at first.
struct Options {
  std::string command;
  // The plain arguments after the command, in order. For pack the first is the subcommand, so
  // "pack par DIR/index_A.txt 3 90" gives par, DIR/index_A.txt, 3 and 90 at positions 0 to 3.
  std::vector<std::string> files;
  fs::path gfx;  // empty: the default
  // When unset, normalize writes to standard output and export derives a name from the level file;
  // Parse refuses render without it.
  std::optional<fs::path> out;
  std::optional<fs::path> exportDir;
  std::optional<fs::path> exportTemplate;
  bool help = false;
  bool version = false;
  bool strict = false;
  bool grid = false;
  bool replace = false;
  // The divisor for both sides of the rendered picture; 1 leaves it at full size.
  int scale = 1;
};

// Parse reads at most two digits for --scale, so a limit above 99 would need that test widened
// too.
constexpr int kMaxScale = 32;  // one pixel a cell

// An entry number of a pack index as typed: digits only, at most six of them.
std::optional<int> EntryNumber(std::string_view text) {
  // The length limit keeps the number well inside int, so std::stoi cannot throw, and the digit
  // test rules out signs and spaces. "007" gives 7; "+7" and "1234567" give nothing.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  const int n = std::stoi(std::string(text));
  // Entries count from 1, so "0" is refused although it is all digits.
  return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// Parses the arguments; on bad usage returns nothing after telling err why.
std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err) {
  Options o;
  // Returns std::nullopt, which converts to Parse's own return type, so a usage error is reported
  // and returned in one statement.
  auto bad = [&](const std::string& why) {
    err << "quarrion-level: " << why << "\n" << kUsage << "(quarrion-level --help explains every option)\n";
    return std::nullopt;
  };
  // Set by "--". From then on the option branches are all skipped and arguments reach the last
  // two, so "check -- -a" takes -a as a file.
  bool filesOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!filesOnly && (a == "-h" || a == "--help")) {
      // The loop goes on after this, so a bad option later on the line is still reported as an
      // error instead of the help being shown.
      o.help = true;
    } else if (!filesOnly && a == "--version") {
      o.version = true;
    } else if (!filesOnly && a == "--") {
      filesOnly = true;
    } else if (!filesOnly && a == "--strict") {
      o.strict = true;
    } else if (!filesOnly && a == "--grid") {
      o.grid = true;
    } else if (!filesOnly && a == "--replace") {
      o.replace = true;
    } else if (!filesOnly && a == "--scale") {
      if (i + 1 >= args.size()) return bad("option --scale needs a number after it");
      // Steps over the value so that the loop does not meet it again as a plain argument.
      const std::string& v = args[++i];
      // Two digits at most keep std::stoi from throwing. Anything else becomes 0, which the range
      // test refuses: "08" gives 8, while "100", "-4" and an empty value give 0.
      const bool digits = !v.empty() && v.size() <= 2 && v.find_first_not_of("0123456789") == std::string::npos;
      o.scale = digits ? std::stoi(v) : 0;
      if (o.scale < 1 || o.scale > kMaxScale)
        return bad("--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not " + Shown(v));
    } else if (!filesOnly && (a == "--gfx" || a == "-o" || a == "--export" || a == "--template")) {
      if (i + 1 >= args.size()) return bad("option " + a + " needs a directory or file name after it");
      // The next argument is taken whatever it looks like: "-o --grid" names an output file called
      // --grid and does not turn the grid on.
      const std::string& v = args[++i];
      if (a == "--gfx") o.gfx = v;
      else if (a == "-o") o.out = fs::path(v);
      else if (a == "--template") o.exportTemplate = fs::path(v);
      else o.exportDir = fs::path(v);
    } else if (!filesOnly && a.size() > 1 && a[0] == '-') {
      // A lone "-" does not come here, because the size test lets it through as a command or a
      // file name.
      return bad("unknown option " + a);
    } else if (o.command.empty()) {
      // The first plain argument is the command wherever it stands among the options, so "--strict
      // check FILE" and "check --strict FILE" mean the same.
      o.command = a;
    } else {
      o.files.push_back(a);
    }
  }
  // Leaves before the checks below, so help and version work without a command and without looking
  // for a tile directory.
  if (o.help || o.version) return o;
  // As the editor starts: "gfx" in the working directory, else the tile set
  // installed with the program.
  if (o.gfx.empty()) o.gfx = ChooseTileDirectory("gfx", InstalledTileDirectory(ProgramDirectory()));
  // The checks from here on are the preconditions of the command functions. Loosening one means
  // adding a test where the value is used, such as o.files.front() in Normalize or
  // *o.exportTemplate in Export.
  if (o.command.empty()) return bad("no command given");
  if (o.command != "check" && o.command != "normalize" && o.command != "tiles" && o.command != "pack" &&
      o.command != "render" && o.command != "export")
    return bad("unknown command " + Shown(o.command));
  if (o.out && o.command != "normalize" && o.command != "render" && o.command != "export")
    return bad("-o belongs to normalize, render and export");
  if (o.exportTemplate && o.command != "export") return bad("--template belongs to export");
  if (o.command == "export" && o.files.size() != 1) return bad("export takes exactly one level file");
  if (o.command == "export" && !o.exportTemplate) return bad("export needs --template TEMPLATE");
  if (o.strict && o.command != "check" && o.command != "render") return bad("--strict belongs to check and render");
  // A scale of 1 equals the default, so an explicit "--scale 1" passes with any command.
  if ((o.grid || o.scale != 1) && o.command != "render") return bad("--grid and --scale belong to render");
  if (o.exportDir && o.command != "tiles") return bad("--export belongs to tiles");
  // The test for an empty list comes before files[0] is read, since "pack --replace" alone leaves
  // the list empty.
  if (o.replace && !(o.command == "pack" && !o.files.empty() && o.files[0] == "add"))
    return bad("--replace belongs to pack add");
  if (o.command == "check" && o.files.empty()) return bad("check needs at least one level file");
  if (o.command == "normalize" && o.files.size() != 1) return bad("normalize takes exactly one level file");
  if (o.command == "tiles" && !o.files.empty()) return bad("tiles takes no files");
  if (o.command == "render" && o.files.size() != 1) return bad("render takes exactly one level file");
  // Render dereferences out without a test.
  if (o.command == "render" && !o.out) return bad("render needs -o OUT.png");
  if (o.command == "pack") {
    // With nothing after pack the view is empty and matches no subcommand, so the usage error
    // follows. Otherwise it points into o.files[0], which must stay unchanged while it is in use.
    const std::string_view sub = o.files.empty() ? std::string_view() : std::string_view(o.files[0]);
    if (sub != "add" && sub != "list" && sub != "move" && sub != "remove" && sub != "par")
      return bad("pack needs add, list, move, remove or par");
    // The counts include the subcommand itself: add, the level file and the index make three.
    if (sub == "add" && o.files.size() != 3) return bad("pack add takes a level file and a pack index");
    if (sub == "list" && o.files.size() != 2) return bad("pack list takes a pack index");
    if (sub == "move" && o.files.size() != 4) return bad("pack move takes a pack index and two entry numbers");
    if (sub == "remove" && o.files.size() != 3) return bad("pack remove takes a pack index and an entry number");
    if (sub == "par" && o.files.size() != 4) return bad("pack par takes a pack index, an entry number and a text");
    // Entry numbers start at position 2, after the subcommand and the index: move has them at 2
    // and 3, remove and par at 2. The text of par, at 3, is not a number and is left unchecked.
    // PackChange dereferences EntryNumber on the strength of this loop.
    const std::size_t numbers = sub == "move" ? 2 : (sub == "remove" || sub == "par") ? 1 : 0;
    for (std::size_t i = 2; i < 2 + numbers; ++i)
      if (!EntryNumber(o.files[i])) return bad("an entry number is a whole number from 1, not " + Shown(o.files[i]));
  }
  return o;
}

// Reads a level file into the level as the editor opens one, its objects
// placed from the image table; false with why it could not be read. The
// options' kind goes on to the layer of the last object placed, as the
// current kind of an editor that reads one file after another does.
bool ReadLevelFrom(const fs::path& path, LevelDocument& level, const ImageTable& images, LevelReadOptions& options,
                   std::string& why) {
  std::string text;
  // On failure neither the level nor the options have been touched, so in Check the kind carried
  // over from the last readable file survives an unreadable one.
  if (!ReadWholeFile(path, text, why)) return false;
  // The kind that comes back is stored in the caller's options. It reaches the next file only if
  // the caller passes the same options again, as Check does; ReadOneLevel starts with new ones.
  options.kind = ReadLevel(level, images, text, options).kind;
  return true;
}

// An object image whose file gave no picture places nothing either.
bool AnyObjectPicture(const ImageTable& images) {
  for (int i = 0; i < images.count(); ++i)
    if (images.pictureOfImage(i)) return true;
  return false;
}

// What came of loading a tile directory. Being listed and having pictures are separate facts: a
// directory whose pictures all failed is listed, with entries and with why set. Tiles prints the
// entries in that case, while the other commands refuse.
struct LoadedTiles {
  std::vector<TileLoadEntry> entries;
  bool listed = false;
  // Filled in whenever HaveTiles is going to refuse, since its message prints this as the reason.
  std::string why;
};

LoadedTiles LoadTiles(ImageTable& images, const fs::path& gfx) {
  LoadedTiles t;
  std::error_code ec;
  if (!fs::is_directory(gfx, ec)) {
    // The error code form of is_directory does not throw. The code is clear when the path exists
    // but is something else, such as a plain file, and then the fixed text is used.
    t.why = ec ? ec.message() : "not a directory";
    return t;
  }
  t.entries = images.Load(gfx);
  t.listed = true;
  if (!AnyObjectPicture(images)) t.why = "no object picture loaded";
  return t;
}

// Without a single object picture the reader places nothing, so a report, a
// normalised file or a picture would show an empty level as if it were the
// file's: every command that reads levels stops here instead.
bool HaveTiles(const ImageTable& images, const LoadedTiles& tiles, const fs::path& gfx, std::ostream& err) {
  // Asks the table again instead of reading why, so the decision rests on the pictures themselves.
  // Callers turn false into exit status 2.
  if (tiles.listed && AnyObjectPicture(images)) return true;
  err << "quarrion-level: no tile pictures in " << Shown(gfx.string()) << " (" << tiles.why
      << "); give --gfx DIR\n";
  return false;
}

// A fresh start for every file: the reader resets the objects itself but
// keeps the size and settings of the level before where a file sets none.
void FreshLevel(LevelDocument& level) {
  level.SetSize(20, 13);
  level.SetSettings(LevelSettings{});
}

// Prints the summary part of check. It walks the whole grid for each layer, not just the level's
// own size, because objects beyond the edge are counted too and reported apart.
void ReportLevel(const LevelDocument& map, std::ostream& out) {
  out << "  size: " << map.levelw() << " x " << map.levelh() << "\n";
  out << "  name: " << Shown(map.settings().mapName) << "\n";
  out << "  author: " << Shown(map.settings().author) << "\n";
  out << "  objects:";
  std::string outside;
  for (ObjectKind kind : {ObjectKind::Floors, ObjectKind::Stones, ObjectKind::Items, ObjectKind::Actors}) {
    int inside = 0, beyond = 0;
    for (int y = 0; y < kGridSize; ++y)
      for (int x = 0; x < kGridSize; ++x) {
        // Coordinates start at 0, so in a 20 x 13 level the cell (19, 12) counts as inside and
        // (20, 12) as beyond. The conditional below picks which of the two counters goes up.
        if (map.cell(kind, CellIndex(x, y)).empty()) continue;
        (x < map.levelw() && y < map.levelh() ? inside : beyond) += 1;
      }
    // Floors comes first in the loop's list and gets the plain space; the layers after it get a
    // comma. Reordering the list would break the punctuation.
    out << (kind == ObjectKind::Floors ? " " : ", ") << ToLowerAscii(DisplayName(kind)) << " " << inside;
    // Reset floors fill the whole grid, so only the other layers say what lies outside.
    if (kind != ObjectKind::Floors && beyond > 0)
      outside += (outside.empty() ? "" : ", ") + ToLowerAscii(DisplayName(kind)) + " " + std::to_string(beyond);
  }
  out << "\n";
  if (!outside.empty()) out << "  outside the level size (not saved): " << outside << "\n";
  out << "  bands: " << map.bands().count() << "\n";
  for (int b = 0; b < map.bands().count(); ++b)
    out << "    " << map.bands().labels.at(b) << ": " << Shown(map.bands().texts.at(b)) << " force "
        << map.bands().forces.at(b) << "\n";
  out << "  functions: " << map.functions().count() << "\n";
  for (int i = 0; i < map.functions().count(); ++i) {
    const LevelFunction& f = map.functions().at(i);
    // Counts the command slots that hold something, so empty ones between or after them do not add
    // to the number.
    int commands = 0;
    for (const auto& c : f.command) commands += c.empty() ? 0 : 1;
    out << "    " << f.number << " " << (f.name.empty() ? std::string("(no name)") : Shown(f.name.view())) << ": " << f.setsUsed << (f.setsUsed == 1 ? " set, " : " sets, ")
        << commands << (commands == 1 ? " command" : " commands") << "\n";
  }
}

// A fresh level read from the file, each passed-over line printed to err
// (and counted in passedOver); false, with the reason printed, when the file
// could not be read. With `random`, the objects' pictures are chosen by it.
bool ReadOneLevel(LevelDocument& level, const ImageTable& images, const std::string& file, std::ostream& err,
                  bool* passedOver = nullptr, std::mt19937* random = nullptr) {
  // The reset comes before the read, so even a file that cannot be read leaves an empty level
  // behind and not the one before.
  FreshLevel(level);
  ReaderNotes notes;
  std::string why;
  LevelReadOptions options;
  // Null by default. The commands that work in an Editor pass that editor's own generator.
  options.random = random;
  options.notes = &notes;
  if (ReadLevelFrom(file, level, images, options, why)) {
    PrintNotes(err, file, notes);
    // Written only when the read succeeds, so a caller has to give the flag a value beforehand, as
    // Render does.
    if (passedOver) *passedOver = !notes.empty();
    return true;
  }
  err << "quarrion-level: " << Shown(file) << ": " << why << "\n";
  return false;
}

// Reports on each file in turn. It does not use ReadOneLevel, because it keeps one set of options
// across the files, needs the source lines for CheckLevel, and prints the passed-over lines inside
// the report on out instead of on err.
int Check(const Options& o, std::ostream& out, std::ostream& err) {
  ImageTable images;
  const LoadedTiles tiles = LoadTiles(images, o.gfx);
  if (!HaveTiles(images, tiles, o.gfx, err)) return 2;
  LevelDocument level;
  // Has to be a named variable: a temporary would be destroyed at the end of this statement,
  // before any file is read. Being declared after level, it is also destroyed before it.
  const LevelDocument::Unrecorded building(level);  // no user edits here: nothing to undo
  LevelReadOptions options;  // one for all the files: its kind goes on from each to the next
  int status = 0;
  for (const std::string& file : o.files) {
    FreshLevel(level);
    // Notes and source lines are new for each file, and options holds pointers to them. Both
    // pointers therefore have to be set again in each round, or they would point at objects of the
    // round before that no longer exist.
    ReaderNotes notes;
    std::string why;
    SourceLines where;
    options.notes = &notes;
    options.where = &where;
    if (!ReadLevelFrom(file, level, images, options, why)) {
      err << "quarrion-level: " << Shown(file) << ": " << why << "\n";
      // The status only ever goes from 0 to 1, so one unreadable file decides the exit status
      // while the remaining files are still reported.
      status = 1;
      continue;
    }
    out << Shown(file) << "\n";
    ReportLevel(level, out);
    out << "  lines passed over or used in part: " << notes.count() << "\n";
    for (const ReaderNote& n : notes.kept())
      out << "    line " << n.line << ": " << Shown(n.why) << ": " << Shown(n.text) << "\n";
    if (notes.more() > 0) out << "    " << MoreLinesLikeThese(notes.more()) << "\n";
    // The source lines recorded during the read let a problem name its line. A problem whose line
    // is not above 0 is printed without one.
    const std::vector<LevelProblem> problems = CheckLevel(level, images, &where);
    out << "  problems: " << ProblemCount(problems) << "\n";
    for (const LevelProblem& p : problems)
      out << "    " << (p.line > 0 ? "line " + std::to_string(p.line) + ": " : std::string()) << Shown(ProblemText(p)) << "\n";
    // Warnings alone keep the level acceptable: they are only probable mistakes.
    if (o.strict && (!notes.empty() || ErrorCount(problems) > 0)) status = 1;
  }
  return status;
}

int Normalize(const Options& o, std::ostream& out, std::ostream& err) {
  ImageTable images;
  // Without pictures the reader places no objects, and the file written back
  // would have lost them all.
  const LoadedTiles tiles = LoadTiles(images, o.gfx);
  if (!HaveTiles(images, tiles, o.gfx, err)) return 2;
  LevelDocument level;
  const LevelDocument::Unrecorded building(level);  // no user edits here: nothing to undo
  const std::string& file = o.files.front();
  if (!ReadOneLevel(level, images, file, err)) return 1;
  // The whole text is formed before anything is written, so a level that cannot be read leaves an
  // existing OUT as it was.
  const std::string text = FormatLevel(level, images);
  if (!o.out) {
    // Written by length, so the bytes go out as they are, without formatting.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Output may still sit in the stream's buffer. Flushing first makes a failure, such as a full
    // disk, show in the test below instead of after 0 was returned.
    out.flush();
    if (!out) {
      err << "quarrion-level: could not write standard output\n";
      return 1;
    }
    return 0;
  }
  std::string error;
  if (!WriteFileSafely(*o.out, text, error)) {
    err << "quarrion-level: could not write " << Shown(o.out->string()) << ": " << error << "\n";
    return 1;
  }
  return 0;
}

// Fills a template with one level. The template is read before the level, so a wrong template path
// is reported without any notes about the level's lines.
int Export(const Options& o, std::ostream& err) {
  ImageTable images;
  const LoadedTiles tiles = LoadTiles(images, o.gfx);
  if (!HaveTiles(images, tiles, o.gfx, err)) return 2;
  std::string templateText, error;
  if (!ReadWholeFile(*o.exportTemplate, templateText, error, kMaxExportTemplateBytes)) {
    err << "quarrion-level: " << Shown(o.exportTemplate->string()) << ": " << error << "\n";
    return 1;
  }
  LevelDocument level;
  const LevelDocument::Unrecorded building(level);  // no user edits here: nothing to undo
  const std::string& file = o.files.front();
  if (!ReadOneLevel(level, images, file, err)) return 1;
  // A failure here is reported under the template's name, not the level's, since the level has
  // already been read by this point.
  const auto exported = ExportLevelText(level, images, templateText, TodayIsoDate(), error);
  if (!exported) {
    err << "quarrion-level: " << Shown(o.exportTemplate->string()) << ": " << Shown(error) << "\n";
    return 1;
  }
  const fs::path target = o.out ? *o.out : ExportFileFor(file, exported->extension);
  std::error_code ec;
  // Two tests, because either can miss a match. Comparing normal forms needs no disk and sees that
  // "./a" and "a" are one path; equivalent sees one file behind two names, such as a link. For a
  // target that does not exist yet, equivalent gives false through ec instead of throwing, and the
  // export goes on.
  if (target.lexically_normal() == fs::path(file).lexically_normal() || fs::equivalent(target, file, ec)) {
    err << "quarrion-level: " << Shown(target.string()) << " is the level file itself; give another -o OUT\n";
    return 1;
  }
  if (!WriteFileSafely(target, exported->text, error)) {
    err << "quarrion-level: could not write " << Shown(target.string()) << ": " << error << "\n";
    return 1;
  }
  return 0;
}

// One entry of the tile list in words. The index counts within the table of the entry's role, so
// the role has to be printed with it.
std::string Describe(const ImageTable& images, const TileLoadEntry& e) {
  switch (e.role) {
    case TileLoadEntry::Role::ObjectImage:
      return "object image " + std::to_string(e.index) + " " + e.name;
    case TileLoadEntry::Role::Overlay:
      return "overlay " + std::to_string(e.index) + " " + e.name;
    case TileLoadEntry::Role::Variant: {
      std::string s = "variant " + std::to_string(e.index) + " " + e.name;
      const auto hash = e.name.find('#');
      if (hash == std::string::npos) return s + ", belongs to no object (no \"#\")";
      // The owner is what stands before the first "#": "stone#2" belongs to "stone".
      const std::string owner = e.name.substr(0, hash);
      // Variants belong to their object by exact letter case.
      const auto& names = images.imageNames().items();
      // The position in the name list is the image number that gets printed, so the loop runs by
      // index.
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == owner) return s + ", of " + owner + " (image " + std::to_string(i) + ")";
      return s + ", of " + owner + " (no such object image)";
    }
    case TileLoadEntry::Role::Skipped:
      break;
  }
  return "skipped: " + e.why;
}

// The same index can mean an object image, an overlay or a variant, so the role chooses the table
// to ask. A skipped entry has no picture and gives null.
const Picture* PictureOf(const ImageTable& images, const TileLoadEntry& e) {
  switch (e.role) {
    case TileLoadEntry::Role::ObjectImage: return images.pictureOfImage(e.index);
    case TileLoadEntry::Role::Overlay: return images.pictureOfOverlay(e.index);
    case TileLoadEntry::Role::Variant: return images.pictureOfVariant(e.index);
    case TileLoadEntry::Role::Skipped: break;
  }
  return nullptr;
}

int Tiles(const Options& o, std::ostream& out, std::ostream& err) {
  ImageTable images;
  const LoadedTiles tiles = LoadTiles(images, o.gfx);
  // A directory whose files all failed is still listed: the reasons are what
  // a designer asks tiles for.
  if (!tiles.listed) {
    // Called for its message: with listed false it always takes the failing path.
    HaveTiles(images, tiles, o.gfx, err);
    return 2;
  }
  if (o.exportDir) {
    std::error_code ec;
    // The result of create_directories is no use here, as it is false for a directory that already
    // exists; ec tells whether it failed.
    fs::create_directories(*o.exportDir, ec);
    if (ec) {
      err << "quarrion-level: could not make " << o.exportDir->string() << ": " << ec.message() << "\n";
      return 1;
    }
  }
  int status = 0, loaded = 0, exported = 0;
  for (const TileLoadEntry& e : tiles.entries) {
    out << e.fileName << ": " << Describe(images, e);
    if (e.role != TileLoadEntry::Role::Skipped) {
      if (e.loaded) out << "; picture loaded";
      else out << "; no picture: " << (e.why.empty() ? "not loaded" : e.why);
    }
    out << "\n";
    // Null also when an entry marked as loaded has no picture in the table; such an entry is
    // listed but neither counted nor exported.
    const Picture* picture = e.loaded ? PictureOf(images, e) : nullptr;
    if (!picture) continue;
    ++loaded;
    if (!o.exportDir) continue;
    std::string error;
    const fs::path target = *o.exportDir / PamFileName(e.fileName);
    if (WriteFileSafely(target, PamImage(*picture), error)) {
      ++exported;
    } else {
      err << "quarrion-level: could not write " << Shown(target.string()) << ": " << error << "\n";
      // One picture that cannot be written does not stop the rest, and the summary then shows
      // fewer exported than loaded.
      status = 1;
    }
  }
  out << tiles.entries.size() << " files, " << images.count() << " object images, "
      << images.overlayNames().count() << " overlays, " << images.variantNames().count()
      << " variants, " << loaded << " pictures loaded";
  if (o.exportDir) out << ", " << exported << " exported";
  out << "\n";
  // Comes after the list and summary so that both are printed in any case. A directory without
  // object pictures gives 2 even when an export failure had already set the status to 1.
  if (!HaveTiles(images, tiles, o.gfx, err)) return 2;
  return status;
}

// Saving into a pack and drawing are the editor's: the level is read into an
// editor's document for them.
int PackAdd(const Options& o, std::ostream& out, std::ostream& err) {
  // Declared before the editor that is built on it, and so destroyed after it.
  QuietDesktop desktop;
  Editor editor(desktop);
  const LevelDocument::Unrecorded building(editor.document);  // no user edits here: nothing to undo
  const LoadedTiles tiles = LoadTiles(editor.images, o.gfx);
  if (!HaveTiles(editor.images, tiles, o.gfx, err)) return 2;
  // Position 0 holds the word add; the level file is at 1 and the pack index at 2.
  const std::string& file = o.files[1];
  if (!ReadOneLevel(editor.document, editor.images, file, err, nullptr, &editor.random)) return 1;
  // The level's own file is the one read: adding it to the pack it lies in
  // replaces nothing else.
  editor.files.level = file;
  const bool saved =
      SaveIntoLevelPack(editor, o.files[2], o.replace ? OtherLevelFile::Replace : OtherLevelFile::Refuse);
  // The map picture beside the level file, as the editor's next paint writes
  // it; without it the pack is not whole, so its failure fails the command.
  bool pictured = false;
  if (saved) {
    // The command writes the picture itself on the next line, straight after the save, so the
    // deferred flag is cleared first.
    editor.modes.deferredPicture = false;
    pictured = WriteMapPicture(editor);
  }
  // Taken after both steps, so the list holds what the save and the picture writing logged.
  const auto& lines = editor.log.lines().items();
  // Covers both failures, since pictured stays false when the save did not succeed. The loop tests
  // i + 1 < size() because size() - 1 would wrap round to a huge number on an empty log. The last
  // line is left out of it and goes to err as the reason.
  if (!pictured) {
    // The last line says why.
    // The log names objects and files from the level: shown escaped.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) out << Shown(lines[i]) << "\n";
    err << "quarrion-level: " << (lines.empty() ? std::string("the level was not saved") : Shown(lines.back())) << "\n";
    return 1;
  }
  for (const std::string& line : lines) out << Shown(line) << "\n";
  return 0;
}

int Render(const Options& o, std::ostream& err) {
  QuietDesktop desktop;
  Editor editor(desktop);
  const LevelDocument::Unrecorded building(editor.document);  // no user edits here: nothing to undo
  const LoadedTiles tiles = LoadTiles(editor.images, o.gfx);
  if (!HaveTiles(editor.images, tiles, o.gfx, err)) return 2;
  const std::string& file = o.files.front();
  bool passedOver = false;
  if (!ReadOneLevel(editor.document, editor.images, file, err, &passedOver, &editor.random)) return 1;
  // Has to be set before RenderLevel, which is given nothing but the editor.
  editor.view.gridShown = o.grid;
  Picture picture = RenderLevel(editor);
  // Whole-number division drops the remainder: a 20 x 13 level is 640 x 416 pixels, so scale 3
  // gives 213 x 138 and scale 32 gives 20 x 13. The lower bound of 1 keeps a side from becoming 0.
  if (o.scale > 1)
    picture = ReduceByAveraging(picture, std::max(1, picture.width / o.scale), std::max(1, picture.height / o.scale));
  std::string png, error;
  // The order matters: if encoding fails, the write is not tried and the old file stays. Both
  // steps put their reason into the same string.
  if (!EncodePng(picture, png, error) || !WriteFileSafely(*o.out, png, error)) {
    err << "quarrion-level: could not write " << Shown(o.out->string()) << ": " << error << "\n";
    return 1;
  }
  // Passed-over lines do not prevent the picture; it has been written by now, and --strict changes
  // just the exit status.
  return o.strict && passedOver ? 1 : 0;
}

// Works on the index text alone, so unlike pack add it needs no tile pictures.
int PackList(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string& index = o.files[1];
  std::string text, why;
  if (!ReadWholeFile(index, text, why)) {
    err << "quarrion-level: " << Shown(index) << ": " << why << "\n";
    return 1;
  }
  int entries = 0;
  for (std::string_view piece : PackIndexPieces(text)) {
    const auto entry = ReadPackEntry(piece);
    // Pieces that are not entries are neither printed nor counted, so the total equals the number
    // of entry lines above it.
    if (!entry) continue;
    ++entries;
    // Shown turns a tab inside a field into \x09, so the tabs in a line are always the separators.
    // It also cuts a field longer than 120 bytes.
    out << Shown(entry->file) << "\t" << Shown(entry->name) << "\t" << Shown(entry->author) << "\t"
        << Shown(entry->parTime) << "\n";
  }
  out << entries << (entries == 1 ? " entry\n" : " entries\n");
  return 0;
}

// pack move, remove and par: the change of the Level Pack window, on the index as it is now.
int PackChange(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string& sub = o.files[0];
  const fs::path index = o.files[1];
  // Cannot be empty: Parse has run the same function on this argument and refused the command line
  // if it gave nothing.
  const int n = *EntryNumber(o.files[2]);
  // The edit as a function from the old index text to the new one, giving nothing and a reason in
  // error when it fails. It captures by reference, so it must not be run after this function has
  // returned. The final case is par, since RunLevelCli sends add and list elsewhere and Parse lets
  // no other word through.
  const PackTextChange change = [&](std::string_view text, std::string& error) -> std::optional<std::string> {
    if (sub == "move") return MoveInPackIndex(text, n, *EntryNumber(o.files[3]), error);
    if (sub == "remove") return RemoveFromPackIndex(text, n, error);
    return SetPackParTime(text, n, o.files[3], error);
  };
  // The index is handed over as a path, not as text read here, so the change applies to the
  // content found when the file is edited.
  const PackFileChange done = ChangePackIndexFile(index, std::nullopt, change);
  if (done.outcome != PackFileChange::Outcome::Written) {
    err << "quarrion-level: " << Shown(done.error) << "\n";
    return 1;
  }
  out << "<" << Shown(index.filename().string()) << "> updated.\n";
  return 0;
}

}  // namespace

// Builds a PAM file in memory: a text header, then four bytes for each pixel in row order as
// stored. A 2 x 1 picture has 8 bytes after the header.
std::string PamImage(const Picture& picture) {
  std::string s = "P7\nWIDTH " + std::to_string(picture.width) + "\nHEIGHT " + std::to_string(picture.height) +
                  "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  // Room for the header and all pixels at once, so the string does not grow step by step in the
  // loop.
  s.reserve(s.size() + picture.pixels.size() * 4);
  for (Pixel p : picture.pixels) {
    // A pixel holds alpha in its top byte, then red, green and blue, while the file wants red,
    // green, blue, alpha: 0xFF102030 is written as 10 20 30 FF. Shifting makes the result
    // independent of the machine's byte order.
    s += static_cast<char>((p >> 16) & 0xFF);
    s += static_cast<char>((p >> 8) & 0xFF);
    s += static_cast<char>(p & 0xFF);
    s += static_cast<char>((p >> 24) & 0xFF);
  }
  return s;
}

// Swaps a .bmp ending in any letter case for .pam and otherwise appends: "stone.BMP" gives
// "stone.pam" and "stone.png" gives "stone.png.pam". The length is tested first because size() - 4
// would wrap round on a shorter name.
std::string PamFileName(std::string_view tileFileName) {
  std::string name(tileFileName);
  if (name.size() >= 4 && ToLowerAscii(name.substr(name.size() - 4)) == ".bmp") name.resize(name.size() - 4);
  return name + ".pam";
}

// The entry point: parses, then runs one command and returns its exit status. When both flags are
// given, help wins over version.
int RunLevelCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = Parse(args, err);
  if (!options) return 2;
  if (options->help) {
    out << kUsage << kHelp;
    return 0;
  }
  if (options->version) {
    out << "quarrion-level " << ProgramVersion() << "\n";
    return 0;
  }
  if (options->command == "check") return Check(*options, out, err);
  if (options->command == "normalize") return Normalize(*options, out, err);
  if (options->command == "render") return Render(*options, err);
  if (options->command == "export") return Export(*options, err);
  if (options->command == "pack") {
    if (options->files[0] == "add") return PackAdd(*options, out, err);
    if (options->files[0] == "list") return PackList(*options, out, err);
    // Takes move, remove and par together, the three subcommands left after add and list.
    return PackChange(*options, out, err);
  }
  // Reached only for tiles, since Parse refuses unknown commands. A new command needs its own line
  // above this one, or it would list the tile directory.
  return Tiles(*options, out, err);
}

}  // namespace quarrion
