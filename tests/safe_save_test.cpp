// Saves that are all or nothing, and reads that cannot hang or take memory
// out of proportion: failures injected at every step, a full file system, a
// process killed in the middle of a pack save, two processes saving into one
// pack, special files and links where each reader or writer expects a file,
// and a level file of nothing but functions.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "editing/settings.h"
#include "editor_fixture.h"
#include "levelfile/level_pack.h"
#include "tiles/whole_file.h"
#include "levelfile/safe_file.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::EditorFixture;
using testing::TempDir;

// Every file of a directory with its text (directories marked as such).
std::map<std::string, std::string> Snapshot(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(directory))
    files[e.path().filename().string()] = e.is_regular_file() ? TempDir::Read(e.path()) : "<not a file>";
  return files;
}

// What is at a path, its link not followed.
std::string NodeKind(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISREG(st.st_mode)) return "file";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  if (S_ISSOCK(st.st_mode)) return "socket";
  if (S_ISCHR(st.st_mode)) return "character device";
  return "other";
}

bool HasTemporaryFile(const fs::path& directory) {
  for (const auto& e : fs::directory_iterator(directory))
    if (e.path().filename().string().rfind(kTemporaryPrefix, 0) == 0) return true;
  return false;
}

// The step hook of the tests: counts the steps and fails (or kills the
// process at) the one numbered failAt.
int g_steps = 0;
int g_failAt = -1;
int g_failWith = EIO;
bool g_kill = false;

bool g_noUnnamedFiles = false;

int CountingHook(std::string_view step) {
  if (step == "unnamed") return g_noUnnamedFiles ? EOPNOTSUPP : 0;  // not a step of its own
  if (++g_steps != g_failAt) return 0;
  if (g_kill) ::kill(::getpid(), SIGKILL);
  return g_failWith;
}

struct HookedSaves : ::testing::Test {
  HookedSaves() {
    g_steps = 0;
    g_failAt = -1;
    g_failWith = EIO;
    g_kill = false;
    g_noUnnamedFiles = false;
    SetSaveStepHook(CountingHook);
  }
  ~HookedSaves() override { SetSaveStepHook(nullptr); }
  TempDir dir;
};

class HookedSavesOnEveryFileSystem : public HookedSaves, public ::testing::WithParamInterface<bool> {};

// With and without unnamed temporary files (O_TMPFILE), which not every file
// system has.
TEST_P(HookedSavesOnEveryFileSystem, AFailureAtAnyStepLeavesTheOldFilesAndNoTemporaryFile) {
  g_noUnnamedFiles = GetParam();
  const fs::path a = dir.Write("a.txt", "old a"), b = dir.Write("b.txt", "old b");
  std::string error;
  {
    FileReplacement probe;
    ASSERT_TRUE(probe.Stage(dir / "probe", "x", error) && probe.Commit(error));
    fs::remove(dir / "probe");
  }
  const int stepsOfOneFile = g_steps;
  ASSERT_GE(stepsOfOneFile, 4);  // create, write, sync, link or rename
  const auto before = Snapshot(dir.path());
  // Two files together: a failure at any step of either renames nothing,
  // except at the second rename, when the first file is already in place.
  for (int at = 1; at < 2 * stepsOfOneFile; ++at) {
    g_steps = 0;
    g_failAt = at;
    FileReplacement both;
    const bool ok = both.Stage(a, "new a", error) && both.Stage(b, "new b", error) && both.Commit(error);
    EXPECT_FALSE(ok) << at;
    EXPECT_EQ(error, "Input/output error") << at;
    EXPECT_EQ(Snapshot(dir.path()), before) << "failed at step " << at;
  }
  g_failAt = -1;
  ASSERT_TRUE(WriteFileSafely(a, "new a", error)) << error;
  EXPECT_EQ(TempDir::Read(a), "new a");
  EXPECT_FALSE(HasTemporaryFile(dir.path()));
}

TEST(SafeWrite, KeepsPermissionsOwnerAndSymbolicLinks) {
  TempDir dir;
  std::string error;
  const fs::path file = dir.Write("level.lua", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
  }
  ASSERT_TRUE(WriteFileSafely(file, "new", error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
  }
  EXPECT_EQ(TempDir::Read(file), "new");

  // Through a link (relative, into another directory): the link stays, the
  // file it points at gets the text and keeps its mode.
  fs::create_directory(dir / "real");
  const fs::path target = dir.Write("real/pack.txt", "old");
  ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
  fs::create_symlink("real/pack.txt", dir / "link.txt");
  ASSERT_TRUE(WriteFileSafely(dir / "link.txt", "through the link", error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_EQ(fs::read_symlink(dir / "link.txt"), "real/pack.txt");
  EXPECT_EQ(TempDir::Read(target), "through the link");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0604));
  EXPECT_FALSE(HasTemporaryFile(dir.path()));
  EXPECT_FALSE(HasTemporaryFile(dir / "real"));
}

TEST(SafeWrite, RefusesWhatIsNotARegularFileEvenThroughLinks) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "socket").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("pipe", dir / "to-pipe");
  fs::create_symlink("to-pipe", dir / "to-link-to-pipe");
  fs::create_symlink(dir / "socket", dir / "to-socket");

  // Checking the pipe must not open it: with no reader that would wait for ever.
  for (const char* name : {"pipe", "to-pipe", "to-link-to-pipe", "socket", "to-socket"}) {
    const std::string before = NodeKind(dir / name);
    std::string error;
    EXPECT_FALSE(WriteFileSafely(dir / name, "x", error)) << name;
    EXPECT_EQ(error, "not a regular file") << name;
    EXPECT_EQ(NodeKind(dir / name), before) << name;
  }
  EXPECT_EQ(NodeKind(dir / "pipe"), "pipe");
  EXPECT_EQ(NodeKind(dir / "socket"), "socket");
  EXPECT_FALSE(HasTemporaryFile(dir.path()));
  ::close(listener);

  // A device only through a link to /dev/null, and only once the refusal is
  // seen to work: a write that went through would replace the system's node.
  if (HasFailure()) return;
  fs::create_symlink("/dev/null", dir / "to-null");
  std::string error;
  EXPECT_FALSE(WriteFileSafely(dir / "to-null", "x", error));
  EXPECT_EQ(error, "not a regular file");
  EXPECT_EQ(NodeKind("/dev/null"), "character device");
  EXPECT_EQ(NodeKind(dir / "to-null"), "link");
}

TEST(SafeWrite, ANodePutInATargetsPlaceBeforeTheCommitIsNotReplaced) {
  TempDir dir;
  const fs::path a = dir.Write("a.txt", "old a"), b = dir / "b.txt";
  std::string error;
  FileReplacement both;
  ASSERT_TRUE(both.Stage(a, "new a", error) && both.Stage(b, "new b", error)) << error;
  ASSERT_EQ(::mkfifo(b.c_str(), 0600), 0);
  fs::path failed;
  EXPECT_FALSE(both.Commit(error, &failed));
  EXPECT_EQ(error, "not a regular file");
  EXPECT_EQ(failed, b);
  EXPECT_EQ(TempDir::Read(a), "old a");
  EXPECT_EQ(NodeKind(b), "pipe");
  EXPECT_FALSE(HasTemporaryFile(dir.path()));
}

TEST(SafeWrite, ADanglingLinkIsWrittenThroughAndStaysALink) {
  TempDir dir;
  fs::create_directory(dir / "links");
  fs::create_directory(dir / "real");
  // A relative target is read from its link's directory, at every link of a chain.
  fs::create_symlink("new.lua", dir / "links/one");
  fs::create_symlink("../real/next", dir / "links/chain");
  fs::create_symlink("made.lua", dir / "real/next");
  fs::create_symlink(dir / "real/absolute.lua", dir / "links/absolute");
  const struct {
    const char* link;
    fs::path made;
  } written[] = {
      {"links/one", dir / "links/new.lua"},
      {"links/chain", dir / "real/made.lua"},
      {"links/absolute", dir / "real/absolute.lua"},
  };
  for (const auto& c : written) {
    std::string error;
    EXPECT_TRUE(WriteFileSafely(dir / c.link, c.link, error)) << c.link << ": " << error;
    EXPECT_EQ(NodeKind(dir / c.link), "link") << c.link;
    EXPECT_EQ(NodeKind(c.made), "file") << c.link;
    EXPECT_EQ(TempDir::Read(c.made), c.link);
  }
  EXPECT_EQ(NodeKind(dir / "real/next"), "link");
  EXPECT_FALSE(fs::exists(dir / "new.lua"));

  // Where the file cannot be made the write is refused with the reason, and
  // the link is left dangling.
  fs::create_symlink("nowhere/x.lua", dir / "links/no-directory");
  fs::create_symlink("loop-b", dir / "links/loop-a");
  fs::create_symlink("loop-a", dir / "links/loop-b");
  const struct {
    const char* link;
    const char* error;
  } refused[] = {
      {"links/no-directory", "No such file or directory"},
      {"links/loop-a", "Too many levels of symbolic links"},
  };
  for (const auto& c : refused) {
    std::string error;
    EXPECT_FALSE(WriteFileSafely(dir / c.link, "x", error)) << c.link;
    EXPECT_EQ(error, c.error) << c.link;
    EXPECT_EQ(NodeKind(dir / c.link), "link") << c.link;
  }
  EXPECT_FALSE(fs::exists(dir / "links/nowhere"));
  EXPECT_FALSE(HasTemporaryFile(dir / "links"));
  EXPECT_FALSE(HasTemporaryFile(dir / "real"));
}

TEST(DirectoryLock, LocksTheDirectoryItselfAndLeavesNothingInIt) {
  TempDir dir;
  const int other = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  {
    DirectoryLock lock;
    std::string error;
    ASSERT_TRUE(lock.Acquire(dir.path(), error)) << error;
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

TEST(SafeWrite, RefusesReadOnlyFilesAndSavesTheLongestNames) {
  TempDir dir;
  std::string error;
  const fs::path file = dir.Write("locked.lua", "keep");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileSafely(file, "new", error));
  EXPECT_EQ(error, "Permission denied");  // root included: the owner said no
  EXPECT_EQ(TempDir::Read(file), "keep");

  for (std::size_t length : {std::size_t{239}, std::size_t{255}}) {
    const fs::path longest = dir / std::string(length, 'n');
    EXPECT_TRUE(WriteFileSafely(longest, "x", error)) << length << ": " << error;
    EXPECT_TRUE(WriteFileSafely(longest, "y", error)) << length << ": " << error;
    EXPECT_EQ(TempDir::Read(longest), "y");
  }
  EXPECT_FALSE(WriteFileSafely(dir / std::string(256, 'n'), "x", error));
  EXPECT_EQ(error, "File name too long");
}

TEST(SafeWrite, AFullFileSystemKeepsTheOldFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  TempDir dir;
  const fs::path mount = dir / "small";
  fs::create_directory(mount);
  if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no tmpfs here";
  std::string error;
  const fs::path file = mount / "index.lua";
  ASSERT_TRUE(WriteFileSafely(file, "vexlor.AddLevelPack( \"levels/index_a.txt\", \"a\")\r\n", error)) << error;
  const std::string old = TempDir::Read(file);
  EXPECT_FALSE(WriteFileSafely(file, old + std::string(200 << 10, '-'), error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_EQ(TempDir::Read(file), old);
  EXPECT_FALSE(HasTemporaryFile(mount));
  // The space is back: the next save goes through.
  EXPECT_TRUE(WriteFileSafely(file, old + "-- more\r\n", error)) << error;
  ::umount(mount.c_str());
}

TEST(SafeWrite, RemovesTemporaryFilesOfProcessesThatAreGone) {
  TempDir dir;
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // its number now belongs to no process
  const std::string dead = std::string(kTemporaryPrefix) + std::to_string(child) + "-abcdef";
  const std::string alive = std::string(kTemporaryPrefix) + "1-abcdef";  // init lives
  const std::string mine = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-abcdef";
  for (const std::string& name : {dead, alive, mine, std::string(".quarrion-tmp-notapid")}) dir.Write(name, "x");
  std::string error;
  ASSERT_TRUE(WriteFileSafely(dir / "level.lua", "text", error)) << error;
  EXPECT_FALSE(fs::exists(dir / dead));
  EXPECT_TRUE(fs::exists(dir / alive));
  EXPECT_TRUE(fs::exists(dir / mine));
  EXPECT_TRUE(fs::exists(dir / ".quarrion-tmp-notapid"));
}

TEST(ReadWholeFile, OnlyPlainFilesUpToTheLimit) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  dir.Write("ten", "0123456789");
  struct Case {
    fs::path path;
    std::size_t limit;
    const char* error;  // nullptr: read
  } cases[] = {
      {dir / "pipe", 100, "not a plain file"},
      {"/dev/zero", 100, "not a plain file"},
      {dir / "folder", 100, "is a directory"},
      {dir / "missing", 100, "No such file or directory"},
      {dir / "ten", 9, "larger than 9 bytes"},
      {dir / "ten", 10, nullptr},
  };
  for (const Case& c : cases) {
    std::string contents, error;
    const bool ok = ReadWholeFile(c.path, contents, error, c.limit);
    if (!c.error) {
      EXPECT_TRUE(ok) << c.path << ": " << error;
      EXPECT_EQ(contents, "0123456789");
    } else {
      EXPECT_FALSE(ok) << c.path;
      EXPECT_EQ(error, c.error) << c.path;
    }
  }
}

// A file its directory listed as plain is read without a look at what it is:
// one replaced by a link since (to a device, say) is not read through it.
TEST(ReadWholeFile, AFileListedAsPlainIsNotReadThroughALinkPutInItsPlace) {
  TempDir dir;
  dir.Write("ten", "0123456789");
  fs::create_symlink("/dev/zero", dir / "tile.bmp");
  const DirectoryHandle opened(dir.path());
  std::string contents, error;
  EXPECT_FALSE(ReadWholeFileIn(opened, "tile.bmp", contents, error, 1 << 20, true));
  EXPECT_EQ(error, std::strerror(ELOOP));
  EXPECT_FALSE(ReadWholeFileIn(opened, "tile.bmp", contents, error, 1 << 20, false));
  EXPECT_EQ(error, "not a plain file");
  ASSERT_TRUE(ReadWholeFileIn(opened, "ten", contents, error, 1 << 20, true)) << error;
  EXPECT_EQ(contents, "0123456789");
}

TEST(ReadWholeFile, EveryReaderRefusesAPipe) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "vexloredit.ini").c_str(), 0600), 0);
  EXPECT_EQ(ReadSettings(dir / "vexloredit.ini"), Settings{});

  ASSERT_EQ(::mkfifo((dir / "level.lua").c_str(), 0600), 0);
  EditorFixture f;
  ReaderNotes notes;
  EXPECT_EQ(ReadLevelFile(f.editor, dir / "level.lua", &notes), 0);
  ASSERT_EQ(notes.count(), 1u);
  EXPECT_EQ(notes.kept()[0].why, "could not be read: not a plain file");

  fs::create_directory(dir / "gfx");
  ASSERT_EQ(::mkfifo((dir / "gfx" / "fl-pipe.bmp").c_str(), 0600), 0);
  ImageTable images;
  const auto entries = images.Load(dir / "gfx");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].why, "not a plain file");
  EXPECT_EQ(images.pictureOfImage(0), nullptr);

  // index.lua as a pipe stops the pack save before anything is written.
  const fs::path before = fs::current_path();
  ASSERT_EQ(::mkfifo((dir / "index.lua").c_str(), 0600), 0);
  f.desktop.fileAnswers.push_back(dir / "Cave");
  EXPECT_FALSE(SaveToLevelPack(f.editor));
  fs::current_path(before);
  EXPECT_EQ(f.editor.log.lines().items().back(), "could not read index.lua: not a plain file");
  EXPECT_FALSE(fs::exists(dir / "index_cave.txt"));
}

TEST(ReadSettings, AFileOverItsLimitIsNotRead) {
  TempDir dir;
  const std::string head = "[PATHS]\nlevels\n";
  dir.Write("small.ini", head);
  dir.Write("large.ini", head + std::string(kMaxSettingsFileBytes, ';'));
  EXPECT_EQ(ReadSettings(dir / "small.ini").levelsDirectory, "levels");
  EXPECT_EQ(ReadSettings(dir / "large.ini"), Settings{});
}

TEST(LevelFunctions, AtMostAThousandAreReadAndTheRestOfTheFileStill) {
  std::string text = "levelw=20\r\nlevelh=13\r\n";
  for (int i = 0; i < 1003; ++i) text += "function f" + std::to_string(i) + "()\r\nend\r\n";
  text += "set_stone(\"st-brick\", 05, 03)\r\n";
  EditorFixture f;
  ReaderNotes read;
  ASSERT_EQ(ReadLevelText(f.editor, text, &read), 1);
  EXPECT_EQ(f.editor.document.functions().count(), 1000);
  EXPECT_EQ(f.editor.document.functions().at(999).name.view(), "f999");
  const std::vector<ReaderNote>& notes = read.kept();
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].why, "a level holds at most 1000 functions; this one is passed over");
  EXPECT_EQ(notes[0].text, "function f1000()");
  EXPECT_EQ(notes[2].line, 3 + 2 * 1002);
  EXPECT_FALSE(f.At(ObjectKind::Stones, 5, 3).empty());
}

// The high-water mark of the process's memory, in bytes.
long PeakResident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
  return -1;
}

// The address sanitizer keeps freed memory and shadow bytes: resident size says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif
#else
constexpr bool kMemoryMeasurable = true;
#endif

TEST(LevelFunctions, ReadingSixteenMebibytesOfFunctionsTakesAtMostEightTimesThat) {
  if (!kMemoryMeasurable) GTEST_SKIP() << "memory is not measurable under the address sanitizer";
  TempDir dir;
  const fs::path file = dir / "functions.lua";
  std::size_t size = 0;
  {
    std::ofstream out(file, std::ios::binary);
    const std::string head = "function f()\r\nend\r\n";
    for (; size < (std::size_t{16} << 20); size += head.size()) out << head;
  }
  // In a child, so that the peak belongs to this read alone.
  const pid_t child = ::fork();
  if (child == 0) {
    EditorFixture f;
    std::ofstream("/proc/self/clear_refs") << "5";  // starts the peak afresh
    const long before = PeakResident();
    ReadLevelFile(f.editor, file);
    const long grown = PeakResident() - before;
    std::fprintf(stderr, "peak memory of the read: %ld MiB for a %zu MiB file\n", grown >> 20, size >> 20);
    ::_exit(before > 0 && grown <= static_cast<long>(8 * size) && f.editor.document.functions().count() == 1000 ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A pack with one level, its index and an index.lua that lacks its line.
struct PackDirectory {
  PackDirectory() {
    dir.Write("index.lua", "-- packs\r\n");
    dir.Write("index_cave.txt", "{file=\"Ann_Demo\" name=\"Demo\" author=\"Ann\" par_time=\"12, Ann\"}\r\n");
    // The level was read from its file in the pack, so the save replaces it without asking.
    f.editor.files.level = dir.Write("Ann_Demo.lua", "-- the old level\r\n");
    f.ChangeSettings([](LevelSettings& s) {
      s.author = "Ann";
      s.mapName = "Demo";
    });
  }
  bool Save() {
    const fs::path before = fs::current_path();
    const bool saved = SaveIntoLevelPack(f.editor, dir / "Cave");
    fs::current_path(before);
    return saved;
  }
  TempDir dir;
  EditorFixture f;
};

TEST_F(HookedSaves, APackSaveFailingAtAnyStepBeforeItsRenamesChangesNothing) {
  std::map<std::string, std::string> intended;
  {
    PackDirectory pack;
    ASSERT_TRUE(pack.Save());
    intended = Snapshot(pack.dir.path());
  }
  const int steps = g_steps;
  ASSERT_EQ(steps, 15);  // three files: create, write, sync and link each, then three renames
  PackDirectory pack;
  const auto before = Snapshot(pack.dir.path());
  for (int at = 1; at <= steps; ++at) {
    g_steps = 0;
    g_failAt = at;
    pack.f.editor.log.Clear();
    EXPECT_FALSE(pack.Save()) << at;
    const std::string last = pack.f.editor.log.lines().items().back();
    EXPECT_EQ(last.rfind("could not write ", 0), 0u) << last;
    EXPECT_EQ(last.substr(last.size() - 20), ": Input/output error") << last;
    EXPECT_FALSE(pack.f.editor.modes.deferredPicture);
    const auto now = Snapshot(pack.dir.path());
    if (at <= 13) {
      EXPECT_EQ(now, before) << "failed at step " << at;
    } else {
      // A rename that fails after others went through (which a sound file
      // system does not do): each file is old or new, none is broken.
      for (const auto& [name, text] : now)
        EXPECT_TRUE(text == before.at(name) || text == intended.at(name)) << name << " after step " << at;
      for (const auto& [name, text] : before) pack.dir.Write(name, text);
    }
  }
}

TEST_F(HookedSaves, AFullDiskDuringTheLevelFileStopsTheWholePackSave) {
  PackDirectory pack;
  const auto before = Snapshot(pack.dir.path());
  g_failAt = 2;  // the level file's write, the save's first file
  g_failWith = ENOSPC;
  EXPECT_FALSE(pack.Save());
  EXPECT_EQ(pack.f.editor.log.lines().items(),
            (std::vector<std::string>{"opening existing level pack ...",
                                      "could not write Ann_Demo.lua: No space left on device"}));
  EXPECT_EQ(pack.f.desktop.messages, std::vector<std::string>{"could not write Ann_Demo.lua: No space left on device"});
  EXPECT_EQ(Snapshot(pack.dir.path()), before);
}

TEST_P(HookedSavesOnEveryFileSystem, APackSaveKilledAtAnyStepLeavesOldOrNewFilesAndNoTemporaryOnes) {
  g_noUnnamedFiles = GetParam();
  std::map<std::string, std::string> intended;
  {
    PackDirectory pack;
    ASSERT_TRUE(pack.Save());
    intended = Snapshot(pack.dir.path());
  }
  const int steps = g_steps;
  int killsLeavingTemporaryFiles = 0;
  for (int at = 1; at <= steps; ++at) {
    PackDirectory pack;
    const auto before = Snapshot(pack.dir.path());
    const pid_t child = ::fork();
    if (child == 0) {
      g_steps = 0;
      g_failAt = at;
      g_kill = true;
      pack.Save();
      ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << at;
    // Each file is exactly as it was or exactly as intended.
    for (const auto& [name, text] : Snapshot(pack.dir.path())) {
      if (name.rfind(kTemporaryPrefix, 0) == 0) continue;
      EXPECT_TRUE(text == before.at(name) || text == intended.at(name)) << name << " after a kill at step " << at;
    }
    killsLeavingTemporaryFiles += HasTemporaryFile(pack.dir.path()) ? 1 : 0;
    // The next save clears up whatever the killed one left and finishes the job.
    SetSaveStepHook(nullptr);
    ASSERT_TRUE(pack.Save());
    SetSaveStepHook(CountingHook);
    EXPECT_EQ(Snapshot(pack.dir.path()), intended) << "after a kill at step " << at;
  }
  // Named temporary files exist for a moment (before their renames, or all
  // along without unnamed files); some kills found them.
  EXPECT_GT(killsLeavingTemporaryFiles, 0);
}

// Two quarrion-level processes saving different levels into one new pack at
// the same moment: both entries arrive and the pack is registered once.
TEST(PackAddRace, TwoProcessesNeverLoseAnEntryOrRegisterTwice) {
  TempDir dir;
  fs::create_directory(dir / "gfx");
  const auto bmp = testing::MakeBmp(testing::BmpFields{});
  dir.Write("gfx/fl-normal.bmp", std::string(bmp.begin(), bmp.end()));
  dir.Write("a.lua", "-- NAME=A\r\n-- AUTHOR=Ann\r\n");
  dir.Write("b.lua", "-- NAME=B\r\n-- AUTHOR=Bob\r\n");
  auto run = [&](const char* level, const fs::path& pack) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
      ::execl(QUARRION_LEVEL_PROGRAM, "quarrion-level", "pack", "add", (dir / level).c_str(),
              (pack / "index_race.txt").c_str(), "--gfx", (dir / "gfx").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return child;
  };
  for (int round = 0; round < 50; ++round) {
    const fs::path pack = dir / ("pack" + std::to_string(round));
    fs::create_directory(pack);
    const pid_t first = run("a.lua", pack), second = run("b.lua", pack);
    for (pid_t child : {first, second}) {
      int status = -1;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    const std::string index = TempDir::Read(pack / "index_race.txt");
    EXPECT_NE(index.find("file=\"Ann_A\""), std::string::npos) << index;
    EXPECT_NE(index.find("file=\"Bob_B\""), std::string::npos) << index;
    const std::string registry = TempDir::Read(pack / "index.lua");
    EXPECT_EQ(registry, PackRegistrationText("index_race.txt", "race")) << "round " << round;
  }
}

// Two quarrion-level processes changing one pack at the same moment, one a
// par time, the other the order: each reads the index under the lock, so
// neither writes over the other's change.
TEST(PackChangeRace, TwoProcessesChangingOnePackLoseNothing) {
  TempDir dir;
  auto entry = [](char c, const std::string& par) {
    return std::string("{file=\"") + c + "\" name=\"" + c + "\" author=\"x\" par_time=\"" + par + "\"}\r\n";
  };
  auto run = [&](std::vector<std::string> args) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
      std::vector<char*> argv{const_cast<char*>("quarrion-level"), const_cast<char*>("pack")};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(QUARRION_LEVEL_PROGRAM, argv.data());
      ::_exit(127);
    }
    return child;
  };
  for (int round = 0; round < 50; ++round) {
    const std::string index =
        dir.Write("index_race" + std::to_string(round) + ".txt",
                  entry('a', "1") + entry('b', "2") + entry('c', "3") + entry('d', "4") + entry('e', "5"))
            .string();
    const pid_t first = run({"par", index, "1", "0:30"}), second = run({"move", index, "2", "4"});
    for (pid_t child : {first, second}) {
      int status = -1;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    EXPECT_EQ(TempDir::Read(index),
              entry('a', "0:30") + entry('c', "3") + entry('d', "4") + entry('b', "2") + entry('e', "5"))
        << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(UnnamedFiles, HookedSavesOnEveryFileSystem, ::testing::Values(false, true));

}  // namespace
}  // namespace quarrion
