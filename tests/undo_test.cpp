// Undo and redo of what a user does: every kind of edit can be undone and
// redone exactly, a drag is one step, the view is drawn again cell by cell,
// and the modified state follows writes and reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editing/commands.h"
#include "editing/history_commands.h"
#include "editing/pointer.h"
#include "editing/rubber_bands.h"
#include "editing/viewport.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::LevelFixture;
using testing::LevelFixtureEditor;
using testing::ReadFileText;

// Every field of every record and every other part of the level, hashed:
// two levels with the same hash are the same level.
std::size_t LevelHash(const LevelDocument& level) {
  std::string bytes;
  bytes.reserve(std::size_t{4} << 20);
  auto mix = [&bytes](const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); };
  auto text = [&mix](std::string_view t) {
    const std::size_t size = t.size();
    mix(&size, sizeof size);
    mix(t.data(), t.size());
  };
  for (ObjectKind kind : kAllKinds) {
    for (const CellObject& c : level.layer(kind)) {
      text(c.objectName.view());
      const std::int64_t fields[] = {c.imageIndex, c.bandFrom, c.bandTo,
                                     static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(c.picture)),
                                     c.attributeMask()};
      mix(fields, sizeof fields);
      for (int a = 0; a < kAttributeCount; ++a)
        if (c.attributeMask() & (1u << a)) text(c.attribute(a).view());
      mix(c.reserved.data(), sizeof c.reserved);
    }
  }
  const int size[] = {level.levelw(), level.levelh()};
  mix(size, sizeof size);
  const LevelSettings& s = level.settings();
  for (const std::string* t : {&s.mapName, &s.author, &s.forceX, &s.forceY}) text(*t);
  const bool switches[] = {s.resetAfterDeath, s.shuffleOxyds};
  mix(switches, sizeof switches);
  for (const TextList* list : {&level.bands().texts, &level.bands().labels, &level.bands().forces})
    for (const std::string& t : list->items()) text(t);
  for (int i = 0; i < level.functions().count(); ++i) mix(&level.functions().at(i), sizeof(LevelFunction));
  for (const std::string& t : level.referrers().items()) text(t);
  return std::hash<std::string>{}(bytes);
}

// One random user action; each is at most one step of the history.
class RandomUser {
 public:
  explicit RandomUser(LevelFixtureEditor& f, unsigned seed) : f_(f), random_(seed) {}

  bool readAgain = false;  // a read moved the clean mark

  void Act() {
    Editor& e = f_.editor;
    const int x = Pick(e.view.x, e.view.x + kViewColumns - 1);
    const int y = Pick(e.view.y, e.view.y + kViewRows - 1);
    static const char* const kItems[] = {"fl-water", "st-brick", "st-oxyd", "it-key", "ac-blackball", "fl-normal",
                                         "st-mirror-p_02"};
    const char* item = kItems[Pick(0, 6)];
    switch (Pick(0, 15)) {
      case 0:
      case 1: {
        e.catalogue.current.text = item;
        ClickCell(e, x, y, false, false);
        break;
      }
      case 2: ClickCell(e, x, y, true, false); break;
      case 3: ClickCell(e, x, y, false, true); break;  // a pick changes nothing
      case 4: {
        e.catalogue.current.text = item;
        e.modes.fillSwitch = true;
        ClickCell(e, x, y, false, false);
        break;
      }
      case 5: BorderWith(e, item); break;
      case 6: FloorWith(e, Pick(0, 1) ? "fl-water" : "fl-normal"); break;
      case 7: CheckerWith(e, "fl-black", item); break;
      case 8: MapSizeCommand(e, Pick(0, 8)); break;
      case 9: {
        const SettingsField field = static_cast<SettingsField>(Pick(0, 3));
        TypeIntoField(e.document, field, "typed " + std::to_string(Pick(0, 99)));
        if (Pick(0, 1)) FieldLeft(e.document);
        break;
      }
      case 10: SetSettingsSwitch(e.document, Pick(0, 1) ? SettingsSwitch::ShuffleOxyds : SettingsSwitch::ResetAfterDeath,
                                 Pick(0, 1) == 1); break;
      case 11: {
        const LevelDocument::Step step(e.document, "Band");
        e.document.AppendBand("AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetStone(07,04), 10)",
                              "Rubber " + std::to_string(e.document.bands().count() + 1), "10");
        RebuildBandLinks(e);
        break;
      }
      case 12: {
        const LevelDocument::Step step(e.document, "Function");
        const int position = e.document.CreateFunction(e.log);
        LevelFunction fn = e.document.functions().at(position);
        fn.name = "f" + std::to_string(position);
        fn.command[0] = "kill_stone";
        fn.param1[0] = std::to_string(x);
        fn.setsUsed = 1;
        e.document.SetFunction(position, fn);
        break;
      }
      case 13: ResetMap(e); break;
      case 14:
        ReadLevelText(e, Pick(0, 1) ? worked_ : handWritten_);
        readAgain = true;
        break;
      case 15: {
        // A drag stroke over a few cells.
        e.catalogue.current.text = item;
        const ViewGeometry view;
        LeftClick(e, view, 32 * (x - e.view.x) + 5, 32 * (y - e.view.y) + 5, Pick(0, 1) == 1, false);
        for (int i = 0; i < 3; ++i) LeftDrag(e, view, Pick(0, 639), Pick(0, 415));
        LeftRelease(e);
        break;
      }
    }
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  LevelFixtureEditor& f_;
  std::mt19937 random_;
  const std::string worked_ = ReadFileText(LevelFixture("worked_example.lua"));
  const std::string handWritten_ = ReadFileText(LevelFixture("hand_written.lua"));
};

TEST(UndoProperty, UndoingEverythingGivesBackTheStartAndRedoingGivesBackTheEnd) {
  for (const unsigned seed : {1u, 2u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    LevelFixtureEditor f;
    ASSERT_EQ(ReadLevelFile(f.editor, LevelFixture("worked_example.lua")), 1);
    EXPECT_FALSE(f.editor.document.modified());
    RandomUser user(f, seed);
    const int start = f.editor.document.history().doneCount();  // the read is a step too

    // The file text before every step, and the level's hash, from the start on.
    std::vector<std::string> texts{FormatLevel(f.editor)};
    std::vector<std::size_t> hashes{LevelHash(f.editor.document)};
    for (int action = 0; action < 180; ++action) {
      const int before = f.editor.document.history().doneCount();
      user.Act();
      const int after = f.editor.document.history().doneCount();
      ASSERT_LE(after - before, 1) << "action " << action;
      if (after == before + 1) {
        texts.push_back(FormatLevel(f.editor));
        hashes.push_back(LevelHash(f.editor.document));
      } else {
        // No new step: a change merged into the last one, or nothing changed.
        texts.back() = FormatLevel(f.editor);
        hashes.back() = LevelHash(f.editor.document);
      }
    }
    const int steps = f.editor.document.history().doneCount() - start;
    ASSERT_EQ(static_cast<std::size_t>(steps) + 1, texts.size());

    for (int i = steps; i > 0; --i) {
      ASSERT_TRUE(UndoStep(f.editor));
      ASSERT_EQ(FormatLevel(f.editor), texts[static_cast<std::size_t>(i - 1)]) << "undo to " << i - 1;
      ASSERT_EQ(LevelHash(f.editor.document), hashes[static_cast<std::size_t>(i - 1)]) << "undo to " << i - 1;
    }
    EXPECT_EQ(f.editor.document.modified(), user.readAgain);  // back at what was read
    EXPECT_EQ(UndoText(f.editor.document), "Undo Open Level");
    for (int i = 1; i <= steps; ++i) {
      ASSERT_TRUE(RedoStep(f.editor));
      ASSERT_EQ(FormatLevel(f.editor), texts[static_cast<std::size_t>(i)]) << "redo to " << i;
      ASSERT_EQ(LevelHash(f.editor.document), hashes[static_cast<std::size_t>(i)]) << "redo to " << i;
    }
    EXPECT_FALSE(RedoStep(f.editor));
  }
}

TEST(Undo, AClickIsOneStepAndItsCellIsDrawnAgainAlone) {
  LevelFixtureEditor f;
  f.editor.catalogue.current.text = "st-brick";
  ClickCell(f.editor, 3, 4, false, false);
  ClickCell(f.editor, 5, 4, false, false);
  ClickCell(f.editor, 5, 4, false, true);  // pick: no step
  EXPECT_EQ(UndoText(f.editor.document), "Undo Paint");
  EXPECT_EQ(RedoText(f.editor.document), "Redo");
  EXPECT_EQ(f.editor.document.history().count(), 2);

  f.desktop.ClearCalls();
  ASSERT_TRUE(UndoStep(f.editor));
  EXPECT_TRUE(f.At(ObjectKind::Stones, 5, 4).empty());
  EXPECT_EQ(f.At(ObjectKind::Stones, 3, 4).imageIndex, f.Image("st-brick"));
  EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"cell 5,4", "minimap"}));
  EXPECT_EQ(RedoText(f.editor.document), "Redo Paint");

  // A changed cell outside the view is not drawn.
  f.editor.view.x = 10;
  f.desktop.ClearCalls();
  ASSERT_TRUE(UndoStep(f.editor));
  EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"minimap"}));
  EXPECT_EQ(UndoText(f.editor.document), "Undo");
  EXPECT_FALSE(f.editor.document.modified());
}

TEST(Undo, ADragPaintsEveryCellOnItsWayAsOneStep) {
  LevelFixtureEditor f;
  f.editor.catalogue.current.text = "fl-water";
  const ViewGeometry view;
  LeftClick(f.editor, view, 5, 5, false, false);     // cell 0,0
  LeftDrag(f.editor, view, 3 * 32 + 5, 5);          // on to 3,0: 1,0 and 2,0 on the way
  LeftDrag(f.editor, view, 3 * 32 + 9, 9);          // the same cell: nothing
  LeftDrag(f.editor, view, 3 * 32 + 5, 2 * 32 + 5);  // down to 3,2
  LeftRelease(f.editor);
  const int water = f.Image("fl-water");
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}})
    EXPECT_EQ(f.At(ObjectKind::Floors, x, y).imageIndex, water) << x << "," << y;
  EXPECT_NE(f.At(ObjectKind::Floors, 1, 1).imageIndex, water);

  // After the release a new click is a step of its own.
  LeftClick(f.editor, view, 10 * 32 + 5, 5, false, false);
  LeftRelease(f.editor);
  ASSERT_TRUE(UndoStep(f.editor));
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).imageIndex, water);
  ASSERT_TRUE(UndoStep(f.editor));
  EXPECT_NE(f.At(ObjectKind::Floors, 0, 0).imageIndex, water);
  EXPECT_NE(f.At(ObjectKind::Floors, 3, 2).imageIndex, water);
  EXPECT_FALSE(f.editor.document.modified());

  // A pick or a Fill does not go on as a stroke; Ctrl strokes erase.
  LeftClick(f.editor, view, 5, 5, false, true);
  LeftDrag(f.editor, view, 2 * 32 + 5, 5);
  EXPECT_NE(f.At(ObjectKind::Floors, 2, 0).imageIndex, water);
  f.Place("st-brick", 1, 1);
  f.Place("st-brick", 2, 1);
  LeftClick(f.editor, view, 32 + 5, 32 + 5, true, false);
  LeftDrag(f.editor, view, 2 * 32 + 5, 32 + 5);
  LeftRelease(f.editor);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 2, 1).empty());
  EXPECT_EQ(UndoText(f.editor.document), "Undo Erase");
}

TEST(Undo, TypingInAFieldIsOneStepUntilTheFieldIsLeft) {
  LevelFixtureEditor f;
  for (const char* text : {"M", "Ma", "Map"}) TypeIntoField(f.editor.document, SettingsField::MapName, text);
  FieldLeft(f.editor.document);
  TypeIntoField(f.editor.document, SettingsField::MapName, "Map 2");
  TypeIntoField(f.editor.document, SettingsField::Author, "Ann");
  SetSettingsSwitch(f.editor.document, SettingsSwitch::ShuffleOxyds, true);
  EXPECT_EQ(UndoText(f.editor.document), "Undo Shuffle Oxyds");
  UndoStep(f.editor);
  EXPECT_EQ(UndoText(f.editor.document), "Undo Author");
  UndoStep(f.editor);
  UndoStep(f.editor);
  EXPECT_EQ(f.editor.document.settings().mapName, "Map");
  UndoStep(f.editor);
  EXPECT_EQ(f.editor.document.settings().mapName, "");
  EXPECT_FALSE(f.editor.document.modified());
}

TEST(Undo, UndoingAMapSizeKeepsTheViewInsideTheLevel) {
  LevelFixtureEditor f;
  MapSizeCommand(f.editor, 8);  // 58 x 37
  SetViewOffsets(f.editor, 38, 24);
  f.desktop.ClearCalls();
  ASSERT_TRUE(UndoStep(f.editor));
  EXPECT_EQ(f.editor.document.levelw(), 20);
  EXPECT_EQ(f.editor.document.levelh(), 13);
  EXPECT_EQ(f.editor.view.x, 0);
  EXPECT_EQ(f.editor.view.y, 0);
  EXPECT_EQ(f.editor.view.mapSizeButton, kFirstMapSizeButton);
  EXPECT_TRUE(f.desktop.Called("view"));
  EXPECT_TRUE(f.desktop.Called("minimap"));
}

TEST(Undo, WritingAndReadingMarkTheLevelClean) {
  testing::TempDir dir;
  LevelFixtureEditor f;
  f.Place("st-brick", 1, 1);  // outside a step: nothing to undo, and modified
  EXPECT_TRUE(f.editor.document.modified());
  ASSERT_TRUE(WriteLevelFile(f.editor, dir / "a.lua"));
  EXPECT_FALSE(f.editor.document.modified());
  f.editor.catalogue.current.text = "st-oxyd";
  ClickCell(f.editor, 2, 2, false, false);
  EXPECT_TRUE(f.editor.document.modified());
  UndoStep(f.editor);
  EXPECT_FALSE(f.editor.document.modified());

  // A failed write changes nothing; a read of a file is clean, and undoing
  // the read is a change again.
  RedoStep(f.editor);
  EXPECT_FALSE(WriteLevelFile(f.editor, dir / "missing" / "a.lua"));
  EXPECT_TRUE(f.editor.document.modified());
  ASSERT_EQ(ReadLevelFile(f.editor, dir / "a.lua"), 1);
  EXPECT_FALSE(f.editor.document.modified());
  EXPECT_EQ(UndoText(f.editor.document), "Undo Open Level");
  UndoStep(f.editor);
  EXPECT_TRUE(f.editor.document.modified());
  EXPECT_EQ(f.At(ObjectKind::Stones, 2, 2).imageIndex, f.Image("st-oxyd"));
}

}  // namespace
}  // namespace quarrion
