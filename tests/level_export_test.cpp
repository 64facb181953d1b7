// Export templates and Export Level: each placeholder, the CDATA split, the
// errors, and an export that leaves the level, its file and the history alone.

#include "editing/level_export.h"

#include <gtest/gtest.h>

#include "levelfile/export_template.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::LevelFixtureEditor;
using testing::TempDir;

// Either failure becomes a marker string, so a case needs only one comparison: "<no template>"
// when the text is refused as a template, "<refused>" when it parsed but could not be filled. The
// reason stays in error.
std::string Fill(std::string_view templateText, const ExportValues& values, std::string& error) {
  const auto parsed = ParseExportTemplate(templateText, error);
  if (!parsed) return "<no template>";
  return FillExportTemplate(*parsed, values, error).value_or("<refused>");
}

TEST(ExportTemplate, ReplacesEachPlaceholderPlainAndXmlEscaped) {
  // The Lua text holds the sequence that ends a CDATA section, and the title and author hold the
  // characters XML must escape, so plain and escaped output differ for all three.
  const ExportValues values{"if a < b then x = \"]]>\" end", "Tom & <Jerry>", "O'Neil \"Ann\"", "2026-12-25"};
  struct Case {
    const char* body;
    const char* filled;
  };
  // In the id, author comes before title, letters are lowered and each run of other characters
  // becomes one underscore: O'Neil "Ann" gives o_neil_ann. In the CDATA case the section closes
  // after the two brackets and a new one opens before the ">", so an XML reader joins the pieces
  // back into the same Lua text.
  const Case cases[] = {
      {"{title}", "Tom & <Jerry>"},
      {"{title:xml}", "Tom &amp; &lt;Jerry&gt;"},
      {"{author}|{author:xml}", "O'Neil \"Ann\"|O&apos;Neil &quot;Ann&quot;"},
      {"{date} {date:xml}", "2026-12-25 2026-12-25"},
      {"{id}", "o_neil_ann_tom_jerry"},
      {"<![CDATA[{lua}]]>", "<![CDATA[if a < b then x = \"]]]]><![CDATA[>\" end]]>"},
      {"{lua:xml}", "if a &lt; b then x = &quot;]]&gt;&quot; end"},
      // Braces that make no placeholder are text, as Lua tables and JSON have them.
      {"{} { title } {1:} {title", "{} { title } {1:} {title"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    // The extension line is put before every body because a template without it is refused. It is
    // missing from the expected text since it never reaches the output; an empty body therefore
    // fills to an empty string.
    EXPECT_EQ(Fill(std::string("# extension: xml\n") + c.body, values, error), c.filled) << c.body;
    EXPECT_EQ(error, "") << c.body;
  }
}

TEST(ExportTemplate, TheFirstLineNamesTheExtensionAndUnknownPlaceholdersAreRefused) {
  struct Case {
    const char* text;
    const char* extension;  // null: refused
    const char* error;
  };
  // A CRLF ending, a leading dot and a missing final newline are all accepted. A slash is refused,
  // as the extension becomes part of the output's file name and would otherwise lead to another
  // directory.
  const Case cases[] = {
      {"# extension: xml\r\n<level/>", "xml", ""},
      {"# extension:.lvl\n", "lvl", ""},
      {"# extension: tar.gz", "tar.gz", ""},
      {"<level/>\n", nullptr, "the first line of an export template names the extension"},
      {"# extension:\n", nullptr, "is not letters, digits"},
      {"# extension: ../../x\n", nullptr, "is not letters, digits"},
      {"# extension: a/b\n", nullptr, "is not letters, digits"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = ParseExportTemplate(c.text, error);
    if (!c.extension) {
      EXPECT_FALSE(parsed) << c.text;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(parsed) << c.text << error;
    EXPECT_EQ(parsed->extension, c.extension);
  }
  std::string error;
  // The template parses; it is the filling that refuses. Each unknown placeholder is reported
  // once, in order of first appearance, so the second {titel} adds nothing, and {lua} is known
  // even though its value is empty.
  EXPECT_EQ(Fill("# extension: xml\n{titel} {title:html} {lua} {titel}", {}, error), "<refused>");
  EXPECT_EQ(error, "unknown placeholders {titel}, {title:html}");
}

TEST(ExportTemplate, TheIdIsMadeOfTheAuthorAndTheMapNameAlone) {
  EXPECT_EQ(ExportId("Ann", "Demo 2"), "ann_demo_2");
  // Separators at either end are dropped, so the leading spaces and underscore and the final "!"
  // leave no trace.
  EXPECT_EQ(ExportId("  _VYK", "Map 001!"), "vyk_map_001");
  // An empty author is replaced by "level", and the two bytes of the non-ASCII letter count as
  // separators, which leaves "rger".
  EXPECT_EQ(ExportId("", "\xc3\x84rger"), "level_rger");
  EXPECT_EQ(ExportId("Ann", "Demo"), ExportId("Ann", "Demo"));
  EXPECT_NE(ExportId("Ann", "Demo"), ExportId("Bob", "Demo"));
}

constexpr std::string_view kEnvelope =
    "# extension: xml\n"
    "<level id=\"{id}\" date=\"{date}\"><title>{title:xml}</title><script><![CDATA[{lua}]]></script></level>\n";

struct ExportFixture : LevelFixtureEditor {
  ExportFixture() {
    BuildDemo();
    // The file holds a marker text instead of a real level, so any write to it by an export shows
    // up. The document is marked clean last, so that modified() can only become true through what
    // the test does.
    levelFile = dir.Write("demo.lua", "the level's own file");
    editor.files.level = levelFile;
    editor.document.MarkClean();
  }
  TempDir dir;
  fs::path levelFile;
};

TEST(ExportLevel, WritesTheLevelInTheLua5FormBesideItsFileAndChangesNothingElse) {
  ExportFixture f;
  const fs::path templateFile = f.dir.Write("envelope.xml", kEnvelope);
  f.editor.log.Clear();  // the dumps compare the level, not the log
  const std::string before = testing::DumpLevel(f.editor);
  const auto undoBefore = f.editor.document.history().canUndo();

  const auto written = ExportLevel(f.editor, templateFile);
  ASSERT_TRUE(written) << f.editor.log.lines().items().back();
  // The output takes the directory and stem of the level's file and the extension of the template:
  // demo.lua with "xml" gives demo.xml.
  EXPECT_EQ(*written, f.dir / "demo.xml");
  // The expected Lua is pasted in unsplit, which matches only while the demo level's Lua contains
  // no "]]>".
  const std::string lua = FormatLevel(f.editor.document, f.editor.images, nullptr, LuaForm::Lua5);
  EXPECT_EQ(TempDir::Read(*written), "<level id=\"ann_demo\" date=\"" + TodayIsoDate() + "\"><title>Demo</title><script><![CDATA[" +
                                         lua + "]]></script></level>\n");
  EXPECT_EQ(f.editor.log.lines().items().back(), "exported to " + written->string());
  // The export's own log line has to go before the second dump, or it would count as a difference;
  // it is checked above first.
  f.editor.log.Clear();
  // The level, its file, its name in the editor and the history are as they were.
  EXPECT_EQ(testing::DumpLevel(f.editor), before);
  EXPECT_EQ(TempDir::Read(f.levelFile), "the level's own file");
  EXPECT_EQ(f.editor.files.level, f.levelFile);
  EXPECT_FALSE(f.editor.document.modified());
  EXPECT_EQ(f.editor.document.history().canUndo(), undoBefore);
}

TEST(ExportLevel, RefusesWhatWouldLoseOrReplaceSomething) {
  struct Case {
    const char* name;
    std::string templateText;
    bool withFile;
    const char* says;
  };
  // In the third case the extension "lua" turns demo.lua into demo.lua again, so the export would
  // overwrite the level it came from.
  const Case cases[] = {
      {"unknown placeholder", "# extension: xml\n{lua} {nmae}", true, "unknown placeholder {nmae}"},
      {"no extension line", "<level>{lua}</level>", true, "names the extension"},
      {"the level's own file", "# extension: lua\n{lua}", true, "that is the level's own file"},
      {"a level without a file", std::string(kEnvelope), false, "the level has no file yet"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the message count and the last log line from carrying
    // over.
    ExportFixture f;
    // Only the editor forgets the file; levelFile still names it on disk for the check below.
    if (!c.withFile) f.editor.files.level.clear();
    const fs::path templateFile = f.dir.Write("t.txt", c.templateText);
    EXPECT_FALSE(ExportLevel(f.editor, templateFile)) << c.name;
    EXPECT_NE(f.editor.log.lines().items().back().find(c.says), std::string::npos)
        << c.name << ": " << f.editor.log.lines().items().back();
    EXPECT_EQ(f.desktop.messages.size(), 1u) << c.name;
    EXPECT_EQ(TempDir::Read(f.levelFile), "the level's own file") << c.name;
    EXPECT_FALSE(fs::exists(f.dir / "demo.xml")) << c.name;
  }
  ExportFixture f;
  EXPECT_FALSE(ExportLevel(f.editor, f.dir / "missing.xml"));
  EXPECT_NE(f.editor.log.lines().items().back().find("could not read"), std::string::npos);
}

TEST(ExportLevel, TheDialogListsThePlainFilesOfTheExportDirectoryByName) {
  TempDir dir;
  TilePlaces places;
  places.fallbacks.dataDirectory = dir.path();
  const fs::path exportDir = ExportTemplatesDirectory(places);
  EXPECT_EQ(exportDir, dir / "export");
  EXPECT_TRUE(ListExportTemplates(exportDir).empty());  // not there yet
  // The subdirectory, the dot file and the "~" backup must all be left out of the list. The html
  // file is written before the xml one, so the order expected below comes from sorting by name.
  fs::create_directories(exportDir / "sub");
  dir.Write("export/web.html", "# extension: html\n");
  dir.Write("export/game.xml", "# extension: xml\n");
  dir.Write("export/.hidden", "");
  dir.Write("export/game.xml~", "");
  EXPECT_EQ(ListExportTemplates(exportDir), (std::vector<fs::path>{exportDir / "game.xml", exportDir / "web.html"}));
  // Without a data directory there is no export directory either, and the path is empty.
  EXPECT_TRUE(ExportTemplatesDirectory(TilePlaces{}).empty());
}

}  // namespace
}  // namespace quarrion
