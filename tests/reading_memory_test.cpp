// Reading a level takes memory and work in proportion to its file, whatever
// its lines: "quarrion-level check", normalize, render and the editor's Open
// hold at most eight times the file beyond what they hold for an empty level,
// and allocate, all told, a bounded multiple of it, so that no step of the
// reading copies something that grows with the file (a copy of all the
// settings per settings line, a copy of the whole line per note).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "companion/level_cli.h"
#include "editing/level_reader.h"
#include "heap_meter.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::HeapMeter;
using testing::TempDir;

constexpr std::size_t kHeldPerFileByte = 8;
constexpr std::size_t kAllocatedPerFileByte = 64;
// What a reading keeps whatever the file: a thousand notes, a thousand log lines.
constexpr std::size_t kFixedBytes = std::size_t{1} << 20;

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Input {
  const char* what;
  std::string text;
};

constexpr std::string_view kHead = "levelw = 20\r\nlevelh = 13\r\n";

std::string Repeat(std::string head, std::string_view line, std::size_t size) {
  while (head.size() + line.size() <= size) head += line;
  return head;
}

std::vector<Input> Inputs() {
  constexpr std::size_t kSize = std::size_t{1} << 20;
  // Every key of this line gives a note.
  std::string keys = std::string(kHead) + "set_stone(\"st-brick\", 1, 1, {";
  for (int i = 0; keys.size() < (std::size_t{48} << 10); ++i) keys += "k" + std::to_string(i) + "=1, ";
  keys += "name=\"x\"})\r\n";
  std::string objects(kHead);
  for (int i = 0; objects.size() < kSize; ++i) objects += "set_stone(\"st-" + std::to_string(i) + "\", 5, 5)\r\n";
  const std::string longName = std::string(kHead) + "-- NAME=" + std::string(std::size_t{128} << 10, 'n') + "\r\n";
  return {
      {"one line of keys that are no attribute", keys},
      {"lines that are no level lines", Repeat(std::string(kHead), "xx\r\n", kSize)},
      {"function heads", Repeat(std::string(kHead), "function f()\r\n", kSize)},
      {"functions", Repeat(std::string(kHead), "function f()\r\nend\r\n", kSize)},
      {"settings lines after a long map name", Repeat(longName, "oxyd_shuffle()\r\n", std::size_t{256} << 10)},
      {"settings lines of every kind",
       Repeat(std::string(kHead),
              "oxyd_shuffle()\r\nvexlor.ConserveLevel=true\r\nvexlor.AddConstantForce(1, 2)\r\nlevelw=20\r\n"
              "-- AUTHOR=Ann\r\n",
              kSize)},
      {"bands", Repeat(std::string(kHead),
                       "AddRubberBand(vexlor.GetNamedObject(\"a\"), vexlor.GetNamedObject(\"b\"), 10)\r\n", kSize)},
      {"object lines with names", Repeat(std::string(kHead), "set_stone(\"st-brick\", 5, 5, {name=\"n\"})\r\n", kSize)},
      {"object lines of as many unknown objects", objects},
  };
}

struct HeapUse {
  std::size_t peak;
  std::size_t allocated;
};

class ReadingMemory : public ::testing::Test {
 protected:
  ReadingMemory() {
    fs::create_directory(dir / "gfx");
    testing::BmpFields bmp;
    bmp.pixels = {0, 0, 255, 0};
    const auto bytes = testing::MakeBmp(bmp);
    for (const char* name : {"fl-normal.bmp", "st-brick.bmp", "ac-blackball.bmp"})
      dir.Write(std::string("gfx/") + name, std::string(bytes.begin(), bytes.end()));
  }

  // Runs the work on an empty level and on each input, and checks what each
  // input took beyond the empty level.
  void ExpectInProportion(const std::function<void(const fs::path&)>& work) {
    const HeapUse empty = Measure(work, std::string(kHead));
    for (const Input& input : Inputs()) {
      SCOPED_TRACE(input.what);
      const HeapUse use = Measure(work, input.text);
      const std::size_t size = input.text.size();
      EXPECT_LE(use.peak, empty.peak + kHeldPerFileByte * size + kFixedBytes)
          << "held " << use.peak << " bytes at once for a file of " << size;
      EXPECT_LE(use.allocated, empty.allocated + kAllocatedPerFileByte * size + kFixedBytes)
          << "allocated " << use.allocated << " bytes for a file of " << size;
    }
  }

  HeapUse Measure(const std::function<void(const fs::path&)>& work, const std::string& text) {
    const fs::path file = dir.Write("level.lua", text);
    HeapMeter meter;
    work(file);
    return {meter.peak(), meter.allocated()};
  }

  int Cli(const std::vector<std::string>& args) {
    NullBuffer buffer;
    std::ostream null(&buffer);
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--gfx", (dir / "gfx").string()});
    return RunLevelCli(all, null, null);
  }

  TempDir dir;
};

TEST_F(ReadingMemory, Check) {
  ExpectInProportion([&](const fs::path& file) { EXPECT_EQ(Cli({"check", file.string()}), 0); });
}

TEST_F(ReadingMemory, Normalize) {
  ExpectInProportion([&](const fs::path& file) {
    EXPECT_EQ(Cli({"normalize", file.string(), "-o", (dir / "out.lua").string()}), 0);
  });
}

TEST_F(ReadingMemory, Render) {
  ExpectInProportion([&](const fs::path& file) {
    EXPECT_EQ(Cli({"render", file.string(), "-o", (dir / "out.png").string()}), 0);
  });
}

TEST_F(ReadingMemory, OpenInTheEditor) {
  const fs::path before = fs::current_path();
  ExpectInProportion([&](const fs::path& file) {
    testing::LevelFixtureEditor f;
    f.desktop.fileAnswers.push_back(file);
    OpenLevelCommand(f.editor);
    EXPECT_EQ(f.editor.files.level, file);
  });
  fs::current_path(before);
}

}  // namespace
}  // namespace quarrion
