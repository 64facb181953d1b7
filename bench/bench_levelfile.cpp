// The level file: our reader against Lua 5.4 running the same file with a
// recording stub of the game's functions (a full 58 x 37 level of about
// 836 KB and a 16 MiB one; goal: at most a quarter of Lua's time), our
// writer against one fwrite of the same bytes (goal: at most twice), a save
// into a pack index of 1,000 entries, and finding pictures by name among
// 1,000 images. Every ratio is measured with both sides in one loop (see
// bench/paired.h).

#include <benchmark/benchmark.h>

#include <functional>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "tiles/image_table.h"
#include "tiles/picture.h"
#include "levelfile/level_pack.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "levelfile/level_writer.h"
#include "editing/placement.h"
#include "editing/desktop.h"
#include "editing/editor.h"
#include "editing/quiet_desktop.h"
#include "bench/paired.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;


struct BenchEditor {
  BenchEditor() : editor(desktop) {
    for (const char* name : {"fl-normal", "fl-water", "fl-wood", "st-brick", "st-oxyd", "st-switch", "it-key",
                             "it-coin", "it-vortex-open", "ac-blackball", "ac-whiteball", "ac-rotor"})
      editor.images.AddImage(name, std::make_unique<Picture>(32, 32, Rgb(10, 20, 30)));
    ResetMap(editor);
  }
  QuietDesktop desktop;
  Editor editor;
};

// 58 x 37 with all four layers full, every object with a name, a target and
// an action and every tenth with a few more (about 836 KB written), two
// bands and two functions.
void FillLargeLevel(Editor& e) {
  LevelDocument& level = e.document;
  const LevelDocument::Unrecorded building(level);
  level.SetSize(58, 37);
  level.ChangeSettings([](LevelSettings& s) {
    s.mapName = "Bench Level";
    s.author = "Quarrion";
  });
  const char* layers[4][3] = {{"fl-normal", "fl-water", "fl-wood"},
                              {"st-brick", "st-oxyd", "st-switch"},
                              {"it-key", "it-coin", "it-vortex-open"},
                              {"ac-blackball", "ac-whiteball", "ac-rotor"}};
  int visited = 0;
  for (int layer = 0; layer < 4; ++layer)
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < 58; ++x) {
        const int image = e.images.imageNames().find(layers[layer][(x + y) % 3]);
        PlaceObject(e, CellIndex(x, y), image);
        const auto kind = static_cast<ObjectKind>(layer);
        ++visited;
        level.SetAttribute(kind, CellIndex(x, y), kAttrName, "ob" + std::to_string(visited));
        level.SetAttribute(kind, CellIndex(x, y), kAttrTarget, "door, \"main\"");
        level.SetAttribute(kind, CellIndex(x, y), kAttrAction, "callback");
        if (visited % 10 != 0) continue;
        level.SetAttribute(kind, CellIndex(x, y), kAttrTargetx, std::to_string(x));
        level.SetAttribute(kind, CellIndex(x, y), kAttrText, "some text, with commas");
      }
  level.AppendBand("AddRubberBand(vexlor.GetNamedObject(\"ob10\"), vexlor.GetStone(05,03), 10)", "Rubber 01", "10");
  level.AppendBand("AddRubberBand(vexlor.GetNamedObject(\"ob20\"), vexlor.GetNamedObject(\"ob30\"), 10)",
                   "Rubber 02", "12");
  for (const char* name : {"doors", "lights"}) {
    const int position = level.CreateFunction(e.log);
    LevelFunction f = level.functions().at(position);
    f.name = name;
    f.setsUsed = 2;
    f.command[EntryIndex(0, 0)] = "vexlor.SendMessage";
    f.target[EntryIndex(0, 0)] = "ob10";
    f.param1[EntryIndex(0, 0)] = "openclose";
    f.command[EntryIndex(0, 1)] = "kill_stone";
    f.param1[EntryIndex(0, 1)] = "7";
    f.param2[EntryIndex(0, 1)] = "4";
    level.SetFunction(position, f);
  }
}

const std::string& LargeLevelText() {
  static const std::string text = [] {
    BenchEditor b;
    FillLargeLevel(b.editor);
    return FormatLevel(b.editor.document, b.editor.images);
  }();
  return text;
}

// The whole 100 x 100 grid in all four layers, every object with eleven
// attributes of twenty characters or so: a level of 16 MiB.
const std::string& SixteenMiBLevelText() {
  static const std::string text = [] {
    BenchEditor b;
    Editor& e = b.editor;
    LevelDocument& level = e.document;
    const LevelDocument::Unrecorded building(level);
    level.SetSize(kGridSize, kGridSize);
    const char* names[4] = {"fl-wood", "st-brick", "it-coin", "ac-whiteball"};
    constexpr int kAttributes[] = {kAttrName,  kAttrText,   kAttrTarget, kAttrAction,   kAttrSignal, kAttrTrigger,
                                   kAttrFlavor, kAttrColor, kAttrLength, kAttrStrength, kAttrType};
    for (int layer = 0; layer < 4; ++layer) {
      const int image = e.images.imageNames().find(names[layer]);
      for (int cell = 0; cell < kCellCount; ++cell) {
        PlaceObject(e, cell, image);
        for (const int a : kAttributes)
          level.SetAttribute(static_cast<ObjectKind>(layer), cell, a,
                             "value " + std::to_string(a) + " of cell " + std::to_string(cell) + " here");
      }
    }
    return FormatLevel(level, e.images);
  }();
  return text;
}

// --- Lua 5.4 with a stub of the game's functions that records what the level does.

struct Recorded {
  std::string call, name;
  double x = 0, y = 0;
  std::vector<std::pair<std::string, std::string>> attributes;
};
std::vector<Recorded>* g_recording = nullptr;

int RecordObject(lua_State* L) {
  Recorded r;
  r.call = lua_tostring(L, lua_upvalueindex(1));
  r.name = luaL_checkstring(L, 1);
  r.x = luaL_checknumber(L, 2);
  r.y = luaL_checknumber(L, 3);
  if (lua_istable(L, 4)) {
    lua_pushnil(L);
    while (lua_next(L, 4) != 0) {
      // Copies, not tostring in place: lua_next needs the key as it was.
      lua_pushvalue(L, -2);
      r.attributes.emplace_back(lua_tostring(L, -1), lua_tostring(L, -2));
      lua_pop(L, 2);
    }
  }
  g_recording->push_back(std::move(r));
  return 0;
}

int RecordCall(lua_State* L) {
  Recorded r;
  r.call = lua_tostring(L, lua_upvalueindex(1));
  g_recording->push_back(std::move(r));
  return 0;
}

int NamedObject(lua_State* L) {
  lua_pushvalue(L, 1);
  return 1;
}

int StoneAt(lua_State* L) {
  lua_pushnumber(L, luaL_checknumber(L, 1) + 100 * luaL_checknumber(L, 2));
  return 1;
}

void Register(lua_State* L, const char* name, lua_CFunction f) {
  lua_pushstring(L, name);
  lua_pushcclosure(L, f, 1);
  lua_setglobal(L, name);
}

void RegisterField(lua_State* L, const char* name, lua_CFunction f) {
  lua_pushstring(L, name);
  lua_pushcclosure(L, f, 1);
  lua_setfield(L, -2, name);
}

lua_State* NewGameState() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  for (const char* name : {"set_floor", "set_stone", "set_item", "set_actor"}) Register(L, name, RecordObject);
  for (const char* name : {"create_world", "oxyd_shuffle", "AddRubberBand", "kill_stone"}) Register(L, name, RecordCall);
  lua_newtable(L);
  RegisterField(L, "GetNamedObject", NamedObject);
  RegisterField(L, "GetStone", StoneAt);
  RegisterField(L, "SendMessage", RecordCall);
  RegisterField(L, "AddConstantForce", RecordCall);
  lua_setglobal(L, "vexlor");
  lua_pushboolean(L, 1);
  lua_setglobal(L, "TRUE");
  lua_pushboolean(L, 0);
  lua_setglobal(L, "FALSE");
  return L;
}

// Lua 5 has no upvalue syntax; "flag" there means what "%flag" means in Lua 4.
std::string AsLua5(std::string text) {
  for (std::size_t at = 0; (at = text.find("%flag", at)) != std::string::npos;) text.erase(at, 1);
  return text;
}

// Runs the file once; the state is made once outside, as the game keeps its own.
bool RunInLua(lua_State* L, const std::string& lua5Text, std::vector<Recorded>& recording) {
  recording.clear();
  g_recording = &recording;
  const bool ok = luaL_loadbuffer(L, lua5Text.data(), lua5Text.size(), "level") == LUA_OK &&
                  lua_pcall(L, 0, 0, 0) == LUA_OK;
  if (!ok) lua_pop(L, 1);
  return ok;
}

// Ours reads the text into an editor; Lua runs it with the recording stub.
// Each round reads into an empty level, as an Open after start-up or Reset
// Map does: between rounds, outside the timing, the map is reset and the
// history forgotten.
void ReadVsLua(benchmark::State& state, const std::string& text) {
  const std::string lua5 = AsLua5(text);
  BenchEditor b;
  lua_State* L = NewGameState();
  std::vector<Recorded> recording;
  if (!RunInLua(L, lua5, recording) || recording.size() < 58 * 37 * 4) {
    state.SkipWithError("Lua did not run the level file");
    lua_close(L);
    return;
  }
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round([&] { benchmark::DoNotOptimize(ReadLevelText(b.editor, text)); },
                 [&] { benchmark::DoNotOptimize(RunInLua(L, lua5, recording)); });
    ResetMap(b.editor);
    b.editor.document.ForgetHistory();
  }
  lua_close(L);
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1024;
  paired.Report(state, "lua", "read / Lua 5.4 running it", 0.25);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ReadFullLevelVsLua(benchmark::State& state) { ReadVsLua(state, LargeLevelText()); }
BENCHMARK(BM_ReadFullLevelVsLua)->Unit(benchmark::kMillisecond)->Iterations(101);

void BM_Read16MiBLevelVsLua(benchmark::State& state) { ReadVsLua(state, SixteenMiBLevelText()); }
BENCHMARK(BM_Read16MiBLevelVsLua)->Unit(benchmark::kMillisecond)->Iterations(11);

bool WriteOnce(const fs::path& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

struct ScratchDir {
  ScratchDir() {
    std::random_device rd;
    path = fs::temp_directory_path() / ("quarrion-bench-" + std::to_string(rd()));
    fs::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// 60 MB of band lines between 200 named actors beside 60 MB of object lines:
// the bands' ends are found through an index of the actors' names built once,
// so a band costs about what an object line costs; goal: at most 2 times.
std::string SixtyMegabytesOf(const std::function<std::string(int)>& line, const std::string& head) {
  std::string text = head;
  for (int i = 0; text.size() < (std::size_t{60} << 20); ++i) text += line(i);
  return text;
}

void BM_ReadBandLinesVsObjectLines(benchmark::State& state) {
  std::string actors = "levelw=58\r\nlevelh=37\r\n";
  for (int i = 0; i < 200; ++i)
    actors += "set_actor(\"ac-blackball\", " + std::to_string(i % 58) + ".5, " + std::to_string(i / 58) +
              ".5, {name=\"a" + std::to_string(i) + "\"})\r\n";
  const std::string bands = SixtyMegabytesOf(
      [](int i) {
        return "AddRubberBand(vexlor.GetNamedObject(\"a" + std::to_string(i % 200) + "\"), vexlor.GetNamedObject(\"a" +
               std::to_string((i * 7 + 1) % 200) + "\"), 10)\r\n";
      },
      actors);
  const std::string objects = SixtyMegabytesOf(
      [](int i) {
        return "set_stone(\"st-brick\", " + std::to_string(i % 58) + ", " + std::to_string(i / 58 % 37) +
               ", {name=\"stone number " + std::to_string(i) + "\"})\r\n";
      },
      actors);
  BenchEditor b;
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round([&] { ReadLevelText(b.editor, bands); }, [&] { ReadLevelText(b.editor, objects); });
    b.editor.document.ForgetHistory();
  }
  paired.Report(state, "objects", "60 MB of band lines / 60 MB of object lines", 2);
}
BENCHMARK(BM_ReadBandLinesVsObjectLines)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_LevelWriterVsFwrite(benchmark::State& state) {
  BenchEditor b;
  FillLargeLevel(b.editor);
  ScratchDir dir;
  const fs::path ourFile = dir.path / "ours.lua";
  const fs::path peerFile = dir.path / "peer.lua";
  const std::string bytes = FormatLevel(b.editor.document, b.editor.images);
  bench::Paired paired;
  bool written = true;
  for (auto _ : state) {
    paired.Round([&] { written = WriteOnce(ourFile, FormatLevel(b.editor.document, b.editor.images)) && written; },
                 [&] { written = WriteOnce(peerFile, bytes) && written; });
  }
  if (!written) state.SkipWithError("could not write the scratch files");
  state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1024;
  paired.Report(state, "fwrite", "FormatLevel + write / one fwrite of the same bytes", 2);
}
BENCHMARK(BM_LevelWriterVsFwrite)->Unit(benchmark::kMillisecond)->Iterations(201);

// The editor's own save: the same text through the safe write (temporary
// file, fsync, rename), for scale beside the plain fwrite above.
void BM_WriteLevelFileSafely(benchmark::State& state) {
  BenchEditor b;
  FillLargeLevel(b.editor);
  ScratchDir dir;
  for (auto _ : state)
    if (!WriteLevelFile(b.editor, dir.path / "level.lua")) state.SkipWithError("could not write the level");
}
BENCHMARK(BM_WriteLevelFileSafely)->Unit(benchmark::kMillisecond);

std::string ThousandEntries() {
  std::string text;
  for (int i = 0; i < 1000; ++i)
    text += "{file=\"Author_Level " + std::to_string(i) + "\" name=\"Level " + std::to_string(i) +
            "\" author=\"Author\" par_time=\"" + std::to_string(30 + i % 90) + ", someone\"}\r\n";
  return text;
}

void BM_PackIndexRewrite1000(benchmark::State& state) {
  const std::string old = ThousandEntries();
  const PackEntry saved = SavedLevelEntry("Author", "Level 500");
  for (auto _ : state) benchmark::DoNotOptimize(RewritePackIndex(old, saved));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * old.size()));
}
BENCHMARK(BM_PackIndexRewrite1000)->Unit(benchmark::kMicrosecond);

// Finding an object's picture by name among 1,000 images: the table's hash
// of names beside a search of the name list, the same first match either way.
std::vector<std::string> ThousandImageNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back("st-object-" + std::to_string(i));
  return names;
}

void BM_FindImageByHash1000(benchmark::State& state) {
  ImageTable table;
  const auto names = ThousandImageNames();
  for (const std::string& name : names) table.AddImage(name, nullptr);
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(table.findImage(name));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_FindImageByHash1000)->Unit(benchmark::kMicrosecond);

void BM_FindImageBySearch1000(benchmark::State& state) {
  ImageTable table;
  const auto names = ThousandImageNames();
  for (const std::string& name : names) table.AddImage(name, nullptr);
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(table.imageNames().find(name));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_FindImageBySearch1000)->Unit(benchmark::kMicrosecond);

// The whole "Save LUA to map pack" into a pack of 1,000 entries, as one
// transaction under the pack directory's lock: read the index and index.lua,
// write the level file (a 20 x 13 level) and the new index to temporary
// files, sync both, then rename them into place.
void BM_SaveToLevelPack1000(benchmark::State& state) {
  ScratchDir dir;
  const fs::path before = fs::current_path();
  const std::string old = ThousandEntries();
  BenchEditor b;
  const LevelDocument::Unrecorded building(b.editor.document);
  b.editor.document.ChangeSettings([](LevelSettings& s) {
    s.author = "Author";
    s.mapName = "Level 500";
  });
  b.desktop.fileAnswer = dir.path / "index_bench.txt";
  for (auto _ : state) {
    state.PauseTiming();
    WriteOnce(dir.path / "index_bench.txt", old);
    b.editor.log.Clear();
    state.ResumeTiming();
    SaveToLevelPack(b.editor);
  }
  std::error_code ec;
  fs::current_path(before, ec);
  if (b.editor.log.lines().at(b.editor.log.lines().count() - 1) != "<index_bench.txt> updated.")
    state.SkipWithError("the save did not go through");
}
BENCHMARK(BM_SaveToLevelPack1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion
