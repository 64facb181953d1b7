// Moving, removing, putting back and timing the entries of a pack index in
// place, and the locked change of the index file.

#include "levelfile/pack_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::TempDir;

// Entries as hand-edited indexes hold them: odd spacing, a field order of their own.
const std::string A = "{file=\"a\" name=\"A\" author=\"ann\" par_time=\"1:00\"}";
const std::string B = "{ file=\"b\"  name=\"B\" author=\"bob\" par_time=\"2:00\" }";
const std::string C = "{file=\"c\" par_time=\"3:00\" name=\"C\" author=\"cy\"}";

TEST(PackEdit, ChangesKeepEveryOtherEntryAndLineByteForByte) {
  const std::string crlf = A + "\r\n-- a note\r\n" + B + "\r\n" + C + "\r\n";
  const std::string cr = A + "\r" + B + "\r" + C + "\r";
  const std::string lf = A + "\n\n" + B + "\n" + C;  // an empty line, and no line end at the end
  const std::string shared = A + " " + B + "\r\n" + C + "\r\n";  // two entries on one line
  struct Case {
    const char* what;
    std::string index;
    std::function<std::optional<std::string>(std::string_view, std::string&)> change;
    std::string after;
  } cases[] = {
      {"move first to last", crlf, [](auto t, auto& e) { return MoveInPackIndex(t, 1, 3, e); },
       "-- a note\r\n" + B + "\r\n" + C + "\r\n" + A + "\r\n"},
      {"move last to first", crlf, [](auto t, auto& e) { return MoveInPackIndex(t, 3, 1, e); },
       C + "\r\n" + A + "\r\n-- a note\r\n" + B + "\r\n"},
      {"move down by one", crlf, [](auto t, auto& e) { return MoveInPackIndex(t, 1, 2, e); },
       "-- a note\r\n" + B + "\r\n" + A + "\r\n" + C + "\r\n"},
      {"move to where it is", crlf, [](auto t, auto& e) { return MoveInPackIndex(t, 2, 2, e); }, crlf},
      {"CR alone", cr, [](auto t, auto& e) { return MoveInPackIndex(t, 3, 1, e); }, C + "\r" + A + "\r" + B + "\r"},
      {"last line without a line end moved up", lf, [](auto t, auto& e) { return MoveInPackIndex(t, 3, 1, e); },
       C + "\n" + A + "\n\n" + B + "\n"},
      {"up to the last, after a last line without a line end", lf,
       [](auto t, auto& e) { return MoveInPackIndex(t, 1, 3, e); }, "\n" + B + "\n" + C + "\n" + A + "\n"},
      {"out of a shared line", shared, [](auto t, auto& e) { return MoveInPackIndex(t, 2, 3, e); },
       A + " \r\n" + C + "\r\n" + B + "\r\n"},
      {"remove the middle", crlf, [](auto t, auto& e) { return RemoveFromPackIndex(t, 2, e); },
       A + "\r\n-- a note\r\n" + C + "\r\n"},
      {"remove the last of a shared line", shared, [](auto t, auto& e) { return RemoveFromPackIndex(t, 2, e); },
       A + " \r\n" + C + "\r\n"},
      {"remove the last, no line end", lf, [](auto t, auto& e) { return RemoveFromPackIndex(t, 3, e); },
       A + "\n\n" + B + "\n"},
      {"put back in the middle", A + "\r\n" + C + "\r\n",
       [](auto t, auto& e) { return InsertIntoPackIndex(t, 2, B, e); }, A + "\r\n" + B + "\r\n" + C + "\r\n"},
      {"put back last, before a note", A + "\r\n-- end\r\n",
       [](auto t, auto& e) { return InsertIntoPackIndex(t, 2, B, e); }, A + "\r\n" + B + "\r\n-- end\r\n"},
      {"put into an empty index", "", [](auto t, auto& e) { return InsertIntoPackIndex(t, 1, A, e); }, A + "\r\n"},
      {"par time in place", crlf, [](auto t, auto& e) { return SetPackParTime(t, 2, "1:30, \"Zoe\"", e); },
       A + "\r\n-- a note\r\n{ file=\"b\"  name=\"B\" author=\"bob\" par_time=\"1:30, 'Zoe'\" }\r\n" + C + "\r\n"},
      {"par time made empty", cr, [](auto t, auto& e) { return SetPackParTime(t, 3, "", e); },
       A + "\r" + B + "\r{file=\"c\" par_time=\"\" name=\"C\" author=\"cy\"}\r"},
      {"par time where the entry had none", "{file=\"d\" name=\"D\"}\n",
       [](auto t, auto& e) { return SetPackParTime(t, 1, "9", e); }, "{file=\"d\" name=\"D\" par_time=\"9\"}\n"},
      {"par time with no closing quote", "{file=\"d\" par_time=\"12\n",
       [](auto t, auto& e) { return SetPackParTime(t, 1, "9", e); }, "{file=\"d\" par_time=\"9\"\n"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto after = c.change(c.index, error);
    ASSERT_TRUE(after.has_value()) << c.what << ": " << error;
    EXPECT_EQ(*after, c.after) << c.what;
  }
}

TEST(PackEdit, NumbersOutsideThePackAreRefusedWithTheReason) {
  const std::string index = A + "\r\n-- note\r\n" + B + "\r\n";
  const std::tuple<std::function<std::optional<std::string>(std::string&)>, std::string> cases[] = {
      {[&](auto& e) { return MoveInPackIndex(index, 0, 1, e); }, "there is no entry 0: the pack has 2 entries"},
      {[&](auto& e) { return MoveInPackIndex(index, 1, 3, e); }, "there is no entry 3: the pack has 2 entries"},
      {[&](auto& e) { return RemoveFromPackIndex(index, -1, e); }, "there is no entry -1: the pack has 2 entries"},
      {[&](auto& e) { return SetPackParTime(A, 2, "x", e); }, "there is no entry 2: the pack has 1 entry"},
      {[&](auto& e) { return RemoveFromPackIndex("-- only a note\n", 1, e); }, "there is no entry 1: the pack has 0 entries"},
      {[&](auto& e) { return InsertIntoPackIndex(index, 4, C, e); }, "an entry cannot go in as entry 4: the pack has 2"},
      {[&](auto& e) { return InsertIntoPackIndex(index, 1, "-- no entry", e); }, "not a pack entry"},
  };
  for (const auto& [change, why] : cases) {
    std::string error;
    EXPECT_FALSE(change(error).has_value()) << why;
    EXPECT_EQ(error, why);
  }
}

TEST(PackEdit, EntriesAreCountedAndFoundAsPackListNumbersThem) {
  const std::string index = "-- note\r\n" + A + " " + B + "\r\n\r\n" + C + "\r\n";
  EXPECT_EQ(PackEntryCount(index), 3);
  EXPECT_EQ(PackEntryText(index, 2), B);
  EXPECT_EQ(PackEntryText(index, 4), std::nullopt);
  EXPECT_EQ(FindPackEntryText(index, C), 3);
  EXPECT_EQ(FindPackEntryText(index, "{file=\"c\"}"), 0);
}

TEST(PackIndexFile, AChangeIsWrittenOnlyOverTheIndexItWasMadeFor) {
  TempDir dir;
  const std::string before = A + "\r\n" + B + "\r\n";
  dir.Write("index_p.txt", before);
  auto moveDown = [](std::string_view t, std::string& e) { return MoveInPackIndex(t, 1, 2, e); };

  // Changed by another program since it was read: nothing is written, and what is there now comes back.
  const std::string other = before + C + "\r\n";
  dir.Write("index_p.txt", other);
  PackFileChange stale = ChangePackIndexFile(dir / "index_p.txt", before, moveDown);
  EXPECT_EQ(stale.outcome, PackFileChange::Outcome::Changed);
  EXPECT_EQ(stale.index, other);
  EXPECT_EQ(TempDir::Read(dir / "index_p.txt"), other);

  PackFileChange written = ChangePackIndexFile(dir / "index_p.txt", other, moveDown);
  EXPECT_EQ(written.outcome, PackFileChange::Outcome::Written);
  EXPECT_EQ(written.index, B + "\r\n" + A + "\r\n" + C + "\r\n");
  EXPECT_EQ(TempDir::Read(dir / "index_p.txt"), written.index);

  // Without an expected text the change applies to the index as it is (the command line).
  EXPECT_EQ(ChangePackIndexFile(dir / "index_p.txt", std::nullopt, moveDown).outcome, PackFileChange::Outcome::Written);
  EXPECT_EQ(TempDir::Read(dir / "index_p.txt"), A + "\r\n" + B + "\r\n" + C + "\r\n");

  // A refused change and a missing index write nothing and say why.
  PackFileChange refused = ChangePackIndexFile(
      dir / "index_p.txt", std::nullopt, [](std::string_view t, std::string& e) { return RemoveFromPackIndex(t, 9, e); });
  EXPECT_EQ(refused.outcome, PackFileChange::Outcome::Failed);
  EXPECT_EQ(refused.error, "there is no entry 9: the pack has 3 entries");
  PackFileChange missing = ChangePackIndexFile(dir / "index_q.txt", std::nullopt, moveDown);
  EXPECT_EQ(missing.outcome, PackFileChange::Outcome::Failed);
  EXPECT_EQ(missing.error, "could not read index_q.txt: No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(dir / "index_q.txt"));
}

}  // namespace
}  // namespace quarrion
