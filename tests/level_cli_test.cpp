#include "companion/level_cli.h"
#include "editing/help.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levelfile/level_pack.h"
#include "tiles/picture.h"
#include "bmp_builder.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A 2 x 1, 24-bit BMP: a red and a blue pixel.
std::string TinyBmp() {
  testing::BmpFields f;
  f.width = 2;
  f.pixels = {0, 0, 255, 255, 0, 0, 0, 0};  // BGR BGR, padded to four bytes
  const auto bytes = testing::MakeBmp(f);
  return std::string(bytes.begin(), bytes.end());
}

struct CliRun {
  int status;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = RunLevelCli(args, out, err);
  return {status, out.str(), err.str()};
}

// A tile directory with the objects the level below uses.
struct CliFiles {
  CliFiles() {
    fs::create_directory(dir / "gfx");
    for (const char* name : {"fl-normal.bmp", "st-brick.bmp", "ac-blackball.bmp", "_blue.bmp", "xst-brick#1.bmp",
                             "xnohash.bmp", "readme.bmp"})
      dir.Write(std::string("gfx/") + name, TinyBmp());
    dir.Write("gfx/st-broken.bmp", "not a picture");
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  std::string Gfx() const { return (dir / "gfx").string(); }

  TempDir dir;
};

constexpr const char* kLevel =
    "-- NAME=Demo\r\n"
    "-- AUTHOR=Ann\r\n"
    "\r\n"
    "levelw=20\r\n"
    "levelh=13\r\n"
    "\r\n"
    "local flag = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}\r\n"
    "create_world( levelw, levelh)\r\n"
    "vexlor.ConserveLevel=FALSE\r\n"
    "\r\n"
    "vexlor.AddConstantForce(0,0)\r\n"
    "set_actor(\"ac-blackball\", 02.5, 03.5, {name=\"ball\", player=\"0\"})\r\n"
    "set_stone(\"st-brick\", 05, 03)\r\n"
    "set_stone(\"st-brick\", 30, 03)\r\n"
    "set_stone(\"st-nothing\", 06, 03)\r\n"
    "AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetStone(05,03),10)\r\n"
    "\r\n"
    "\r\n"
    "function doors()\r\n"
    "%flag[1] = %flag[1] + 1\r\n"
    "if %flag[1] == 1 then %flag[1] = 0\r\n"
    "end\r\n"
    "if %flag[1] == 0 then\r\n"
    "kill_stone(5, 3);\r\n"
    "end\r\n"
    "end\r\n";

TEST(LevelCli, BadUsageIsExplainedAndHelpNamesEveryOption) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, "no command given"},
      {{"frob"}, "unknown command frob"},
      {{"check"}, "check needs at least one level file"},
      {{"check", "--frob", "a.lua"}, "unknown option --frob"},
      {{"check", "a.lua", "--gfx"}, "option --gfx needs"},
      {{"normalize", "a.lua", "b.lua"}, "normalize takes exactly one level file"},
      {{"check", "a.lua", "-o", "x"}, "-o belongs to normalize, render and export"},
      {{"export", "a.lua"}, "export needs --template TEMPLATE"},
      {{"export", "a.lua", "b.lua", "--template", "t"}, "export takes exactly one level file"},
      {{"check", "a.lua", "--template", "t"}, "--template belongs to export"},
      {{"check", "a.lua", "--grid"}, "--grid and --scale belong to render"},
      {{"normalize", "a.lua", "--strict"}, "--strict belongs to check and render"},
      {{"render", "a.lua"}, "render needs -o OUT.png"},
      {{"render", "a.lua", "b.lua", "-o", "x.png"}, "render takes exactly one level file"},
      {{"render", "a.lua", "-o", "x.png", "--scale"}, "option --scale needs a number"},
      {{"render", "a.lua", "-o", "x.png", "--scale", "0"}, "--scale takes a whole number from 1 to 32, not 0"},
      {{"render", "a.lua", "-o", "x.png", "--scale", "33"}, "not 33"},
      {{"render", "a.lua", "-o", "x.png", "--scale", "-4"}, "not -4"},
      {{"render", "a.lua", "-o", "x.png", "--scale", "4x"}, "not 4x"},
      {{"\x1b[2J"}, "unknown command \\x1b[2J"},
      {{"normalize", "a.lua", "--export", "x"}, "--export belongs to tiles"},
      {{"tiles", "a.lua"}, "tiles takes no files"},
      {{"pack"}, "pack needs add, list, move, remove or par"},
      {{"pack", "sort", "index_a.txt"}, "pack needs add, list, move, remove or par"},
      {{"pack", "remove", "index_a.txt"}, "pack remove takes a pack index and an entry number"},
      {{"pack", "move", "index_a.txt", "1"}, "pack move takes a pack index and two entry numbers"},
      {{"pack", "par", "index_a.txt", "1"}, "pack par takes a pack index, an entry number and a text"},
      {{"pack", "move", "index_a.txt", "1", "x"}, "an entry number is a whole number from 1, not x"},
      {{"pack", "remove", "index_a.txt", "0"}, "not 0"},
      {{"pack", "par", "index_a.txt", "-2", "1:00"}, "unknown option -2"},
      {{"pack", "remove", "index_a.txt", "99999999"}, "not 99999999"},
      {{"pack", "add", "a.lua"}, "pack add takes a level file and a pack index"},
      {{"pack", "list"}, "pack list takes a pack index"},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: quarrion-level"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
  const CliRun help = Cli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"check", "normalize", "render", "tiles", "pack add", "pack list", "pack move", "pack remove",
                           "pack par", "--gfx DIR", "-o OUT", "--export DIR", "export", "--template TEMPLATE",
                           "--strict", "--grid", "--scale N", "--help", "--version", "--  "})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  // The editor's own version, whatever else is on the line.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"check", "--version"}}) {
    const CliRun version = Cli(args);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quarrion-level " + ProgramVersion() + "\n");
    EXPECT_TRUE(version.err.empty());
  }
}

TEST(LevelCli, CheckReportsWhatTheReaderMadeOfEachFile) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  const CliRun r = Cli({"check", level, f.Path("missing.lua"), "--gfx", f.Gfx()});
  EXPECT_EQ(r.status, 1);  // one file could not be read
  EXPECT_NE(r.err.find(f.Path("missing.lua") + ": No such file or directory"), std::string::npos) << r.err;

  for (const char* line : {"  size: 20 x 13\n", "  name: Demo\n", "  author: Ann\n",
                           "  objects: floors 260, stones 1, items 0, actors 1\n",
                           "  outside the level size (not saved): stones 1\n", "  bands: 1\n",
                           "  functions: 1\n", "    1 doors: 1 set, 1 command\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.rfind(level + "\n", 0), 0u);
  // st-nothing has no picture: the reader passed over line 15 and says so.
  EXPECT_NE(r.out.find("    line 15: "), std::string::npos) << r.out;

  const CliRun good = Cli({"check", "--gfx", f.Gfx(), level});
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.out, r.out);
}

TEST(LevelCli, ReadingCommandsListTheFirstThousandNotesWithAnExcerptOfEachLine) {
  CliFiles f;
  // 1,003 keys that are no attributes on one line of some 8 KB.
  std::string line = "set_stone(\"st-brick\", 05, 03, {";
  for (int i = 0; i < 1003; ++i) line += "key" + std::to_string(i) + "=1, ";
  line += "})";
  const std::string level = f.dir.Write("keys.lua", "levelw=20\r\n" + line + "\r\n").string();
  const std::string shown = ": " + line.substr(0, 120) + "...\n";

  const CliRun check = Cli({"check", level, "--gfx", f.Gfx()});
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_NE(check.out.find("  lines passed over or used in part: 1003\n"), std::string::npos) << check.out;
  const std::string first = "    line 2: \"key0\" is no attribute; ignored" + shown;
  const std::string last = "    line 2: \"key999\" is no attribute; ignored" + shown;
  EXPECT_NE(check.out.find(first), std::string::npos);
  EXPECT_NE(check.out.find(last + "    and 3 more lines like these\n  problems: "), std::string::npos) << check.out;
  EXPECT_EQ(check.out.find("key1000\" is no"), std::string::npos);

  const CliRun normalize = Cli({"normalize", level, "-o", f.Path("out.lua"), "--gfx", f.Gfx()});
  EXPECT_EQ(normalize.status, 0);
  EXPECT_NE(normalize.err.find(level + ":2: \"key999\" is no attribute; ignored" + shown + level +
                               ": and 3 more lines like these\n"),
            std::string::npos)
      << normalize.err;
}

TEST(LevelCli, EveryCommandThatReadsLevelsNeedsTilePictures) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  fs::create_directory(f.dir / "empty");
  fs::create_directory(f.dir / "broken");
  f.dir.Write("broken/st-broken.bmp", "not a picture");
  f.dir.Write("broken/_blue.bmp", TinyBmp());  // an overlay alone places nothing
  const std::string out = f.dir.Write("out.lua", "old").string();
  for (const char* gfx : {"nowhere", "empty", "broken"}) {
    for (std::vector<std::string> args : {std::vector<std::string>{"check", level},
                                          {"normalize", level, "-o", out},
                                          {"render", level, "-o", f.Path("out.png")},
                                          {"pack", "add", level, f.Path("index_x.txt")},
                                          {"tiles"}}) {
      SCOPED_TRACE(args.front() + " --gfx " + gfx);
      args.insert(args.end(), {"--gfx", f.Path(gfx)});
      const CliRun r = Cli(args);
      EXPECT_EQ(r.status, 2);
      EXPECT_NE(r.err.find("no tile pictures in " + f.Path(gfx) + " ("), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("); give --gfx DIR\n"), std::string::npos) << r.err;
      if (args.front() != "tiles") {
        EXPECT_TRUE(r.out.empty()) << r.out;
      }
    }
  }
  // Nothing was written in their place.
  EXPECT_EQ(TempDir::Read(out), "old");
  EXPECT_FALSE(fs::exists(f.dir / "out.png"));
  EXPECT_FALSE(fs::exists(f.dir / "index_x.txt"));
  // tiles still lists what it found and why nothing loaded.
  const CliRun broken = Cli({"tiles", "--gfx", f.Path("broken")});
  EXPECT_EQ(broken.out.rfind("_blue.bmp: overlay 0 _blue; picture loaded\nst-broken.bmp: object image 0 st-broken; no picture: ", 0), 0u)
      << broken.out;
}

TEST(LevelCli, CheckEscapesWhatItShowsAndStrictFailsOnPassedOverLines) {
  CliFiles f;
  // A name with an escape sequence and Latin-1 bytes, and a line with a bell.
  const std::string level = f.dir.Write("odd.lua", "-- NAME=\x1b]0;owned\x07 caf\xe9\r\n-- AUTHOR=a\\b\r\n"
                                                   "set_stone(\"st-brick\", 05, 03)\r\n"
                                                   "set_stone(\"st-\x07\xff\", 06, 03)\r\n"
                                                   "function f\x1b[2J()\r\nend\r\n").string();
  const CliRun r = Cli({"check", level, "--gfx", f.Gfx()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("  name: \\x1b]0;owned\\x07 caf\\xe9\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  author: a\\\\b\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(": set_stone(\"st-\\x07\\xff\", 06, 03)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("    1 f\\x1b[2J: 0 sets, 0 commands\n"), std::string::npos) << r.out;
  for (char c : r.out) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << int(byte);
  }

  const std::string clean = f.dir.Write("clean.lua", "-- NAME=Clean\r\nset_stone(\"st-brick\", 05, 03)\r\n").string();
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"check", "--strict", clean}, 0},
      {{"check", "--strict", level}, 1},
      {{"check", "--strict", clean, level}, 1},
      {{"check", level}, 0},
      {{"render", "--strict", clean, "-o", f.Path("clean.png")}, 0},
      {{"render", "--strict", level, "-o", f.Path("odd.png")}, 1},
  };
  for (Case& c : cases) {
    c.args.insert(c.args.end(), {"--gfx", f.Gfx()});
    EXPECT_EQ(Cli(c.args).status, c.status) << c.args[1] << " " << c.args[2];
  }
  // A strict render still writes its picture: only the status tells.
  EXPECT_TRUE(fs::exists(f.dir / "odd.png"));
}

// A file name is shown escaped wherever check and pack list print it, as
// the texts from inside the files are.
TEST(LevelCli, FileNamesReachTheTerminalEscaped) {
  CliFiles f;
  const std::string odd = "a\x1b]0;owned\x07";
  const std::string shown = "a\\x1b]0;owned\\x07";
  fs::create_directory(f.dir / odd);
  const std::string level = f.dir.Write(odd + "/level.lua", "-- NAME=Odd\r\n").string();
  const std::string missing = (f.dir / odd / "missing.lua").string();
  const std::string index = (f.dir / odd / "index_x.txt").string();
  const CliRun check = Cli({"check", level, missing, "--gfx", f.Gfx()});
  const CliRun list = Cli({"pack", "list", index});
  EXPECT_EQ(list.status, 1);
  const std::string nowhere = (f.dir / odd / "none" / "out.lua").string();
  const CliRun normalized = Cli({"normalize", level, "-o", nowhere, "--gfx", f.Gfx()});
  EXPECT_EQ(normalized.status, 1);
  for (const CliRun* run : {&check, &list, &normalized})
    for (const std::string* text : {&run->out, &run->err})
      for (char c : *text) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << int(byte) << " in " << *text;
      }
  EXPECT_NE(check.out.find(shown + "/level.lua\n"), std::string::npos) << check.out;
  EXPECT_NE(check.err.find(shown + "/missing.lua: No such file or directory"), std::string::npos) << check.err;
  EXPECT_NE(list.err.find(shown + "/index_x.txt: No such file or directory"), std::string::npos) << list.err;
  EXPECT_NE(normalized.err.find(shown + "/none/out.lua: "), std::string::npos) << normalized.err;
}

TEST(LevelCli, RenderFailuresAreStatusOne) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  const CliRun good = Cli({"render", level, "-o", f.Path("demo.png"), "--gfx", f.Gfx()});
  EXPECT_EQ(good.status, 0) << good.err;
  // The 20 x 13 level at 32 pixels a cell, as the IHDR chunk says.
  const std::string png = TempDir::Read(f.dir / "demo.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x02\x80\0\0\x01\xa0", 12));

  const CliRun missing = Cli({"render", f.Path("missing.lua"), "-o", f.Path("m.png"), "--gfx", f.Gfx()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("missing.lua: No such file or directory"), std::string::npos) << missing.err;
  const CliRun nowhere = Cli({"render", level, "-o", f.Path("no/dir/demo.png"), "--gfx", f.Gfx()});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.err.find("could not write " + f.Path("no/dir/demo.png") + ": "), std::string::npos) << nowhere.err;
}

TEST(LevelCli, NormalizeWritesTheEditorsOwnFormAndIsStable) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  const CliRun once = Cli({"normalize", level, "--gfx", f.Gfx()});
  ASSERT_EQ(once.status, 0) << once.err;
  EXPECT_EQ(once.out.rfind("-- NAME=Demo\r\n-- AUTHOR=Ann\r\n", 0), 0u);
  EXPECT_NE(once.out.find("set_stone(\"st-brick\", 05, 03)\r\n"), std::string::npos);
  EXPECT_EQ(once.out.find("st-nothing"), std::string::npos);
  EXPECT_NE(once.err.find(level + ":15: "), std::string::npos) << once.err;

  const std::string out = f.Path("out.lua");
  const CliRun again = Cli({"normalize", "--gfx", f.Gfx(), f.dir.Write("norm.lua", once.out).string(), "-o", out});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(again.out.empty());
  EXPECT_EQ(TempDir::Read(out), once.out);

  // Without tiles every object would be lost: refused, and -o is left alone.
  const CliRun noTiles = Cli({"normalize", level, "--gfx", f.Path("nowhere"), "-o", out});
  EXPECT_EQ(noTiles.status, 2);
  EXPECT_NE(noTiles.err.find("no tile pictures in"), std::string::npos);
  EXPECT_EQ(TempDir::Read(out), once.out);
  EXPECT_EQ(Cli({"normalize", f.Path("missing.lua"), "--gfx", f.Gfx()}).status, 1);
}

TEST(LevelCli, ExportWritesTheLevelThroughATemplateBesideItOrToOut) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  const std::string envelope = f.dir.Write("game.xml", "# extension: xml\n"
                                                       "<level id=\"{id}\"><title>{title:xml}</title>"
                                                       "<script><![CDATA[{lua}]]></script></level>\n").string();
  const CliRun beside = Cli({"export", level, "--template", envelope, "--gfx", f.Gfx()});
  ASSERT_EQ(beside.status, 0) << beside.err;
  const std::string exported = TempDir::Read(f.dir / "demo.xml");
  EXPECT_EQ(exported.rfind("<level id=\"ann_demo\"><title>Demo</title><script><![CDATA[-- NAME=Demo\r\n", 0), 0u)
      << exported;
  // The level in the Lua 5 form: numbers as numbers, and flag in place of %flag.
  EXPECT_NE(exported.find("{name=\"ball\", player=0})\r\n"), std::string::npos);
  EXPECT_NE(exported.find("\r\nflag[1] = flag[1] + 1\r\n"), std::string::npos);
  EXPECT_EQ(exported.find("%flag"), std::string::npos);
  EXPECT_TRUE(exported.ends_with("\r\n\r\n]]></script></level>\n")) << exported;

  const std::string out = f.Path("elsewhere.level");
  ASSERT_EQ(Cli({"export", level, "--template", envelope, "-o", out, "--gfx", f.Gfx()}).status, 0);
  EXPECT_EQ(TempDir::Read(out), exported);

  // Refused: an unknown placeholder (named, nothing written), and the level file itself as OUT.
  const std::string typo = f.dir.Write("typo.txt", "# extension: txt\n{lua}{autor}\n").string();
  const CliRun unknown = Cli({"export", level, "--template", typo, "--gfx", f.Gfx()});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("unknown placeholder {autor}"), std::string::npos) << unknown.err;
  EXPECT_FALSE(fs::exists(f.dir / "demo.txt"));
  const CliRun itself = Cli({"export", level, "--template", envelope, "-o", level, "--gfx", f.Gfx()});
  EXPECT_EQ(itself.status, 1);
  EXPECT_NE(itself.err.find("is the level file itself"), std::string::npos) << itself.err;
  EXPECT_EQ(TempDir::Read(level), kLevel);
  EXPECT_EQ(Cli({"export", level, "--template", f.Path("missing.xml"), "--gfx", f.Gfx()}).status, 1);
}

// Band lines the editor cannot read back come out as comments, each with a
// note: the editor's own form holds no code it did not make.
TEST(LevelCli, NormalizeTurnsBandLinesItCannotReadIntoComments) {
  CliFiles f;
  const std::string level = f.dir.Write("code.lua", "-- NAME=Code\r\n"
                                                    "set_stone(\"st-brick\", 05, 03)\r\n"
                                                    "AddRubberBand(os.execute(\"touch x\"),1,2)\r\n"
                                                    "os.execute(\"touch x\") -- AddRubberBand\r\n"
                                                    "AddRubberBand(vexlor.GetNamedObject(\"b\"), vexlor.GetStone(1,2),3) os.exit(1)\r\n"
                                                    "AddRubberBand(vexlor.GetNamedObject(\"b\"), vexlor.GetStone(3,4),5); -- ok\r\n")
                                .string();
  const CliRun once = Cli({"normalize", level, "--gfx", f.Gfx()});
  ASSERT_EQ(once.status, 0) << once.err;
  EXPECT_NE(once.out.find("\r\nAddRubberBand(vexlor.GetNamedObject(\"b\"), vexlor.GetStone(03,04),05)\r\n"),
            std::string::npos);
  EXPECT_EQ(once.err.find(level + ":6: "), std::string::npos) << once.err;
  for (const char* at : {":3: ", ":4: ", ":5: "})
    EXPECT_NE(once.err.find(level + at + "band line not in the editor's form; kept, and written back as a comment"),
              std::string::npos)
        << once.err;
  // Normalised again, the comments stay as they are.
  const CliRun again = Cli({"normalize", f.dir.Write("again.lua", once.out).string(), "--gfx", f.Gfx()});
  for (const CliRun* run : {&once, &again}) {
    std::vector<std::string> comments;
    std::istringstream lines(run->out);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("--", 0) != 0) EXPECT_EQ(line.find("os."), std::string::npos) << line;
      else if (line.find("os.") != std::string::npos) comments.push_back(line);
    }
    std::sort(comments.begin(), comments.end());
    EXPECT_EQ(comments,
              (std::vector<std::string>{"-- AddRubberBand(os.execute(\"touch x\"),1,2)\r",
                                        "-- AddRubberBand(vexlor.GetNamedObject(\"b\"), vexlor.GetStone(1,2),3) os.exit(1)\r",
                                        "-- os.execute(\"touch x\") -- AddRubberBand\r"}));
  }
}

TEST(LevelCli, TilesListsEveryFileAndExportsPam) {
  CliFiles f;
  const std::string exportDir = f.Path("pam/out");
  const CliRun r = Cli({"tiles", "--gfx", f.Gfx(), "--export", exportDir});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::vector<std::string> expected = {
      "_blue.bmp: overlay 0 _blue; picture loaded",
      "ac-blackball.bmp: object image 0 ac-blackball; picture loaded",
      "fl-normal.bmp: object image 1 fl-normal; picture loaded",
      "readme.bmp: skipped: not an object, overlay or variant name",
      "st-brick.bmp: object image 2 st-brick; picture loaded",
      "st-broken.bmp: object image 3 st-broken; no picture: ",  // then the decoder's reason
      "xnohash.bmp: variant 0 nohash, belongs to no object (no \"#\"); picture loaded",
      "xst-brick#1.bmp: variant 1 st-brick#1, of st-brick (image 2); picture loaded",
      "8 files, 4 object images, 1 overlays, 2 variants, 6 pictures loaded, 6 exported",
  };
  ASSERT_EQ(lines.size(), expected.size()) << r.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 5) {
      EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
      EXPECT_GT(lines[i].size(), expected[i].size());
    } else {
      EXPECT_EQ(lines[i], expected[i]);
    }
  }
  const std::string pam = TempDir::Read(fs::path(exportDir) / "st-brick.pam");
  const std::string header = "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  EXPECT_EQ(pam, header + std::string("\xff\x00\x00\xff\x00\x00\xff\xff", 8));
  EXPECT_FALSE(fs::exists(fs::path(exportDir) / "st-broken.pam"));

  const CliRun missing = Cli({"tiles", "--gfx", f.Path("nowhere")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos);
}

TEST(LevelCli, PackAddSavesWithTheEditorsPackSaveAndPackListShowsTheEntries) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  const std::string other = f.dir.Write("maze.lua", "-- NAME=Maze\r\n-- AUTHOR=Bob\r\n").string();
  fs::create_directory(f.dir / "pack");
  const std::string index = f.Path("pack/index_Cave.txt");
  const fs::path before = fs::current_path();

  const CliRun first = Cli({"pack", "add", level, index, "--gfx", f.Gfx()});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_EQ(first.out, "registering new level pack ...\nlevel pack <index_cave.txt> registered.\n"
                       "creating level pack ...\n<index_cave.txt> updated.\n"
                       "screenshot saved as Ann_Demo.png.\nall done.\n\n");
  EXPECT_TRUE(fs::exists(f.dir / "pack" / "Ann_Demo.png"));  // the map picture beside the level
  std::set<std::string> files;  // and nothing but what the game reads: no lock or scratch file
  for (const auto& e : fs::directory_iterator(f.dir / "pack")) files.insert(e.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"Ann_Demo.lua", "Ann_Demo.png", "index.lua", "index_cave.txt"}));
  EXPECT_EQ(TempDir::Read(f.dir / "pack" / "index.lua"), PackRegistrationText("index_cave.txt", "cave"));
  // The level file beside the index is what normalize makes of the level.
  EXPECT_EQ(TempDir::Read(f.dir / "pack" / "Ann_Demo.lua"), Cli({"normalize", level, "--gfx", f.Gfx()}).out);

  ASSERT_EQ(Cli({"pack", "add", other, index, "--gfx", f.Gfx()}).status, 0);
  // The pack's Ann_Demo.lua is not demo.lua: it is replaced only when asked to.
  const std::string packed = TempDir::Read(f.dir / "pack" / "Ann_Demo.lua");
  f.dir.Write("demo.lua", std::string(kLevel) + "oxyd_shuffle()\r\n");
  const CliRun refused = Cli({"pack", "add", level, index, "--gfx", f.Gfx()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.out.empty()) << refused.out;
  EXPECT_NE(refused.err.find("\nquarrion-level: The pack already holds a level in Ann_Demo.lua (map \"Demo\" by Ann). "
                             "Replace it?\n"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(TempDir::Read(f.dir / "pack" / "Ann_Demo.lua"), packed);
  const CliRun again = Cli({"pack", "add", level, index, "--replace", "--gfx", f.Gfx()});
  EXPECT_EQ(again.out, "opening existing level pack ...\n<index_cave.txt> updated.\n"
                       "screenshot saved as Ann_Demo.png.\nall done.\n\n");
  EXPECT_NE(TempDir::Read(f.dir / "pack" / "Ann_Demo.lua"), packed);
  // The pack's own copy of a level goes back in without a question.
  EXPECT_EQ(Cli({"pack", "add", f.Path("pack/Ann_Demo.lua"), index, "--gfx", f.Gfx()}).status, 0);
  EXPECT_EQ(Cli({"normalize", level, "--replace"}).status, 2);

  const CliRun list = Cli({"pack", "list", f.Path("pack/index_cave.txt")});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, "Bob_Maze\tMaze\tBob\t999, no one\nAnn_Demo\tDemo\tAnn\t999, no one\n2 entries\n");

  // Failures: the level or the index cannot be read, or the pack cannot be written.
  const CliRun missing = Cli({"pack", "add", f.Path("missing.lua"), index, "--gfx", f.Gfx()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("missing.lua: No such file or directory"), std::string::npos) << missing.err;
  const CliRun noList = Cli({"pack", "list", f.Path("pack/index_none.txt")});
  EXPECT_EQ(noList.status, 1);
  EXPECT_NE(noList.err.find("index_none.txt: No such file or directory"), std::string::npos) << noList.err;
  fs::permissions(f.dir / "pack" / "index_cave.txt", fs::perms::owner_read);
  const CliRun locked = Cli({"pack", "add", other, index, "--replace", "--gfx", f.Gfx()});
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.out, "opening existing level pack ...\n");
  EXPECT_EQ(locked.err, "quarrion-level: could not write index_cave.txt: Permission denied\n");
  EXPECT_EQ(Cli({"pack", "list", f.Path("pack/index_cave.txt")}).out, list.out);
}

// pack move, remove and par on a pack of five levels: after each, the index
// holds every other entry byte for byte; a number outside the pack is status 1
// with the reason, and the index stays as it was.
TEST(LevelCli, PackMoveRemoveAndParChangeTheIndexInPlace) {
  TempDir dir;
  auto entry = [](char c, const char* par) {
    return std::string("{file=\"") + c + "\" name=\"" + static_cast<char>(c - 32) + "\" author=\"x\" par_time=\"" + par +
           "\"}\r\n";
  };
  const std::string a = entry('a', "1"), b = entry('b', "2"), c = entry('c', "3"), d = entry('d', "4"), e = entry('e', "5");
  const std::string index = dir.Write("index_five.txt", a + b + "-- kept\r\n" + c + d + e).string();
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out, err, after;
  } steps[] = {
      {{"move", index, "5", "1"}, 0, "<index_five.txt> updated.\n", "", e + a + b + "-- kept\r\n" + c + d},
      {{"move", index, "1", "3"}, 0, "<index_five.txt> updated.\n", "", a + b + "-- kept\r\n" + e + c + d},
      {{"remove", index, "2"}, 0, "<index_five.txt> updated.\n", "", a + "-- kept\r\n" + e + c + d},
      {{"par", index, "3", "0:42 \"Zed\""}, 0, "<index_five.txt> updated.\n", "",
       a + "-- kept\r\n" + e + entry('c', "0:42 'Zed'") + d},
      {{"move", index, "1", "5"}, 1, "", "quarrion-level: there is no entry 5: the pack has 4 entries\n",
       a + "-- kept\r\n" + e + entry('c', "0:42 'Zed'") + d},
      {{"remove", index, "9"}, 1, "", "quarrion-level: there is no entry 9: the pack has 4 entries\n",
       a + "-- kept\r\n" + e + entry('c', "0:42 'Zed'") + d},
      {{"par", (dir / "index_none.txt").string(), "1", "x"}, 1, "",
       "quarrion-level: could not read index_none.txt: No such file or directory\n",
       a + "-- kept\r\n" + e + entry('c', "0:42 'Zed'") + d},
  };
  for (const auto& step : steps) {
    std::vector<std::string> args{"pack"};
    args.insert(args.end(), step.args.begin(), step.args.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, step.status) << step.args[0] << " " << r.err;
    EXPECT_EQ(r.out, step.out) << step.args[0];
    EXPECT_EQ(r.err, step.err) << step.args[0];
    EXPECT_EQ(TempDir::Read(index), step.after) << step.args[0];
  }
  EXPECT_EQ(Cli({"pack", "list", index}).out, "a\tA\tx\t1\ne\tE\tx\t5\nc\tC\tx\t0:42 'Zed'\nd\tD\tx\t4\n4 entries\n");
  EXPECT_FALSE(fs::exists(dir / "index_none.txt"));
}

TEST(LevelCli, OutputsThatAreNotRegularFilesAreLeftAlone) {
  CliFiles f;
  const std::string level = f.dir.Write("demo.lua", kLevel).string();
  ASSERT_EQ(::mkfifo(f.Path("pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", f.dir / "to-pipe.png");
  fs::create_directory(f.dir / "pam");
  ASSERT_EQ(::mkfifo((f.dir / "pam" / "st-brick.pam").c_str(), 0600), 0);
  const struct {
    std::vector<std::string> args;
    std::string target;
  } cases[] = {
      {{"normalize", level, "-o", f.Path("pipe"), "--gfx", f.Gfx()}, f.Path("pipe")},
      {{"render", level, "-o", f.Path("to-pipe.png"), "--gfx", f.Gfx()}, f.Path("to-pipe.png")},
      {{"tiles", "--export", f.Path("pam"), "--gfx", f.Gfx()}, (f.dir / "pam" / "st-brick.pam").string()},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_NE(r.err.find("quarrion-level: could not write " + c.target + ": not a regular file\n"), std::string::npos)
        << r.err;
  }
  // pack add saves the level, but a pack without its map picture is a failure.
  fs::create_directory(f.dir / "pack");
  fs::create_symlink("../pipe", f.dir / "pack" / "Ann_Demo.png");
  const CliRun packed = Cli({"pack", "add", level, f.Path("pack/index_cave.txt"), "--gfx", f.Gfx()});
  EXPECT_EQ(packed.status, 1);
  EXPECT_NE(packed.err.find("\nquarrion-level: could not write Ann_Demo.png: not a regular file\n"), std::string::npos)
      << packed.err;
  EXPECT_TRUE(fs::is_regular_file(f.dir / "pack" / "Ann_Demo.lua"));
  EXPECT_TRUE(fs::is_fifo(f.dir / "pipe"));
  EXPECT_TRUE(fs::is_symlink(f.dir / "to-pipe.png"));
  EXPECT_TRUE(fs::is_fifo(f.dir / "pam" / "st-brick.pam"));
  EXPECT_TRUE(fs::is_regular_file(f.dir / "pam" / "fl-normal.pam"));  // the other pictures are exported
}

TEST(LevelCli, PamNamesAndPixels) {
  EXPECT_EQ(PamFileName("fl-abyss.bmp"), "fl-abyss.pam");
  EXPECT_EQ(PamFileName("st-UPPER.BMP"), "st-UPPER.pam");
  EXPECT_EQ(PamFileName("a.bmp.bmp"), "a.bmp.pam");
  Picture p(1, 1, 0x80112233u);
  EXPECT_EQ(PamImage(p).substr(PamImage(p).size() - 4), std::string("\x11\x22\x33\x80", 4));
}

}  // namespace
}  // namespace quarrion
