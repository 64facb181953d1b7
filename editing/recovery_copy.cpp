#include "editing/recovery_copy.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

#include "editing/editor.h"
#include "editing/level_reader.h"
#include "editing/message_texts.h"
#include "levelfile/level_writer.h"
#include "levelfile/lua_text.h"
#include "levelfile/private_file.h"
#include "model/text_util.h"
#include "tiles/whole_file.h"
#include "model/translatable.h"

namespace quarrion {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

constexpr std::string_view kCopyPrefix = "recovery-";
constexpr std::string_view kSetAsideSuffix = ".stale";
// The lines before the level: what the editor knew beside it.
constexpr std::string_view kFileLine = "-- RECOVERY FILE=";
constexpr std::string_view kPackLine = "-- RECOVERY PACK=";
constexpr std::string_view kEol = "\r\n";

// The process id a copy's name carries, or nothing for any other file.
std::optional<long> CopyOwner(const fs::path& file) {
  const std::string name = file.filename().string();
  if (!StartsWith(name, kCopyPrefix) || file.extension() != ".lua") return std::nullopt;
  const std::string digits = name.substr(kCopyPrefix.size(), name.size() - kCopyPrefix.size() - 4);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
    return std::nullopt;
  return std::stol(digits);
}

bool Running(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

std::string CopyText(const Editor& editor) {
  std::string text;
  text += kFileLine;
  AppendLuaString(text, editor.files.level.string());
  text += kEol;
  text += kPackLine;
  AppendLuaString(text, editor.files.pack.string());
  text += kEol;
  text += FormatLevel(editor.document, editor.images);
  return text;
}

// The line at start without its line end; start moves past it.
std::string_view NextLine(std::string_view text, std::size_t& start) {
  const std::size_t end = std::min(text.find('\n', start), text.size());
  std::string_view line = text.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  start = end + 1;
  return line;
}

// A path written as one Lua string literal and nothing after it.
std::optional<fs::path> ReadPathField(std::string_view field) {
  if (field.empty() || field.front() != '"') return std::nullopt;
  const LuaStringRead read = ReadLuaString(field, 0);
  if (!read.closed || read.badEscape || read.end != field.size() || read.value.find('\0') != std::string::npos)
    return std::nullopt;
  return fs::path(read.value);
}

struct CopyContents {
  fs::path levelFile;
  fs::path levelPack;
  std::string_view level;  // the level file's text, after the lines of the copy's own
};

// A copy without the lines of its own (or with one spoilt) is still a level.
CopyContents ReadCopy(std::string_view text) {
  CopyContents contents;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t next = start;
    const std::string_view line = NextLine(text, next);
    if (StartsWith(line, kFileLine)) {
      if (auto path = ReadPathField(line.substr(kFileLine.size()))) contents.levelFile = std::move(*path);
    } else if (StartsWith(line, kPackLine)) {
      if (auto path = ReadPathField(line.substr(kPackLine.size()))) contents.levelPack = std::move(*path);
    } else {
      break;
    }
    start = next;
  }
  contents.level = text.substr(std::min(start, text.size()));
  return contents;
}

// The map name as the reader takes it: everything after the "=" of the "-- NAME" line.
std::string MapName(std::string_view level) {
  for (std::size_t start = 0; start < level.size();) {
    const std::string_view line = NextLine(level, start);
    if (!StartsWith(line, "-- NAME")) continue;
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string() : std::string(line.substr(equals + 1));
  }
  return {};
}

// When the copy was last written, in local time: "2026-12-25 14:03".
std::string ChangedTime(const fs::path& copy) {
  struct stat st {};
  std::tm local{};
  char text[32];
  if (::lstat(copy.c_str(), &st) != 0 || !::localtime_r(&st.st_mtime, &local) ||
      std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0)
    return "at an unknown time";
  return text;
}

std::string Question(const CopyContents& contents, const fs::path& copy) {
  const std::string file = contents.levelFile.empty() ? std::string(QT_TRANSLATE_NOOP("Message", "no file"))
                                                     : Printable(contents.levelFile.filename().string());
  return WithArgs(message::kRestoreQuestion, {Printable(MapName(contents.level)), file, ChangedTime(copy)});
}

// Writes the copy of the level as it is now; a failure is logged once.
bool WriteRecoveryCopy(Editor& editor) {
  RecoveryState& state = editor.recovery;
  const fs::path copy = RecoveryCopyPath(editor.recovery);
  std::string error;
  if (!MakePrivateDirectory(editor.recovery.directory, error) || !WritePrivateFile(copy, CopyText(editor), error)) {
    if (!state.failureLogged) editor.log.Append("could not write the recovery copy " + copy.string() + ": " + error);
    state.failureLogged = true;
    return false;
  }
  state.copied = editor.document.revision();
  state.lackingSince.reset();
  state.failedAt.reset();
  return true;
}

// An offered copy goes once its question is answered. One that cannot be
// removed, or whose level would be lost with it, is renamed aside: it is
// never offered again.
void Dismiss(Editor& editor, const fs::path& copy, bool keepItsLevel) {
  if (!keepItsLevel) {
    if (::unlink(copy.c_str()) == 0 || errno == ENOENT) return;
  }
  fs::path aside = copy;
  aside += kSetAsideSuffix;
  if (::rename(copy.c_str(), aside.c_str()) != 0)
    editor.log.Append("could not remove the recovery copy " + copy.string() + ": " + std::strerror(errno));
}

// A write a crash cut short leaves its temporary file; once its editor is
// gone nobody will finish it.
void RemoveUnfinishedCopies(const fs::path& directory) {
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    const fs::path copy = file.parent_path() / file.stem();
    if (PrivateTemporaryFile(copy) != file) continue;
    const auto owner = CopyOwner(copy);
    if (owner && *owner != ::getpid() && !Running(*owner)) ::unlink(file.c_str());
  }
}

}  // namespace

fs::path RecoveryCopyPath(const RecoveryState& recovery) {
  if (recovery.directory.empty()) return {};
  return recovery.directory / (std::string(kCopyPrefix) + std::to_string(::getpid()) + ".lua");
}

std::optional<milliseconds> KeepRecoveryCopy(Editor& editor, std::chrono::steady_clock::time_point now) {
  if (editor.recovery.directory.empty()) return std::nullopt;
  RecoveryState& state = editor.recovery;
  const std::uint64_t revision = editor.document.revision();
  if (revision != state.seen) {
    state.seen = revision;
    state.lastChange = now;
  }
  if (!editor.document.modified()) {
    // Back to what its file holds (undone, or saved): nothing to recover.
    if (state.copied) RemoveRecoveryCopy(editor.recovery);
    state.lackingSince.reset();
    return std::nullopt;
  }
  if (state.copied == revision) return std::nullopt;
  if (!state.lackingSince) state.lackingSince = now;
  auto due = std::min(state.lastChange + kRecoverySettle, *state.lackingSince + kRecoveryLatest);
  if (state.failedAt) due = std::max(due, *state.failedAt + kRecoveryRetry);
  if (now < due) return std::max(milliseconds(1), std::chrono::ceil<milliseconds>(due - now));
  // A question asked in the middle of an operation: the level is written once the operation is done.
  if (editor.document.stepOpen()) return milliseconds(kRecoverySettle);
  if (WriteRecoveryCopy(editor)) return std::nullopt;
  state.failedAt = now;
  return milliseconds(kRecoveryRetry);
}

void RemoveRecoveryCopy(RecoveryState& recovery) {
  const fs::path copy = RecoveryCopyPath(recovery);
  if (copy.empty()) return;
  // Only a file goes: a directory found at the copy's name is not this editor's.
  ::unlink(copy.c_str());
  recovery.copied.reset();
  recovery.lackingSince.reset();
}

std::optional<fs::path> OrphanedRecoveryCopy(const RecoveryState& recovery) {
  if (recovery.directory.empty()) return std::nullopt;
  std::error_code ec;
  for (fs::directory_iterator it(recovery.directory, ec), end; !ec && it != end; it.increment(ec)) {
    const auto owner = CopyOwner(it->path());
    if (!owner || *owner == ::getpid() || Running(*owner)) continue;
    std::error_code statusError;
    if (it->symlink_status(statusError).type() == fs::file_type::regular) return it->path();
  }
  return std::nullopt;
}

void OfferRecovery(Editor& editor) {
  if (editor.recovery.directory.empty()) return;
  RemoveUnfinishedCopies(editor.recovery.directory);
  const auto copy = OrphanedRecoveryCopy(editor.recovery);
  if (!copy) return;
  std::string text, error;
  if (!ReadWholeFile(*copy, text, error)) {
    editor.log.Append("could not read the recovery copy " + copy->string() + ": " + error);
    Dismiss(editor, *copy, true);
    return;
  }
  const CopyContents contents = ReadCopy(text);
  const int answer = editor.desktop.Ask(Question(contents, *copy), {QT_TRANSLATE_NOOP("Message", "Restore"),
                                                                   QT_TRANSLATE_NOOP("Message", "Discard")});
  bool keepItsLevel = false;
  if (answer == 0) {
    ReadLevelText(editor, contents.level);
    // The restored level has the file and pack it had, so Save goes where it
    // would have gone; it was never saved, so it counts as modified.
    editor.files.level = contents.levelFile;
    editor.files.pack = contents.levelPack;
    editor.document.ForgetHistory();
    // Its own copy at once, before the one it came from goes.
    keepItsLevel = !WriteRecoveryCopy(editor);
  }
  Dismiss(editor, *copy, keepItsLevel);
  editor.desktop.RefreshControls();
}

fs::path DefaultRecoveryDirectory() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) return fs::path(state) / "quarrion";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "state" / "quarrion";
  return {};
}

}  // namespace quarrion
