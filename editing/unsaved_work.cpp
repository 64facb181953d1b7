#include "editing/unsaved_work.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "editing/editor.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "levelfile/level_pack.h"
#include "levelfile/level_writer.h"
#include "levelfile/safe_file.h"
#include "tiles/whole_file.h"
#include "model/text_list.h"
#include "model/text_util.h"

namespace quarrion {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCopyPrefix = "recovery-";
constexpr std::chrono::seconds kCopyInterval{30};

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

}  // namespace

std::string WindowCaption(const Editor& editor) {
  std::string caption = editor.caption;
  if (!editor.levelFile.empty()) caption += " - " + editor.levelFile.filename().string();
  if (editor.document.modified()) caption += " *";
  return caption;
}

bool ConfirmLosingWork(Editor& editor) {
  if (!editor.document.modified()) return true;
  const int answer =
      editor.desktop.Ask("The level has changes that are not saved. Save them?", {"Save", "Discard", "Cancel"});
  if (answer == 0) return SaveLevel(editor);
  if (answer == 1) {
    RemoveRecoveryCopy(editor);
    return true;
  }
  return false;
}

bool SaveLevel(Editor& editor) {
  std::error_code ec;
  if (!editor.levelPack.empty() && fs::is_directory(editor.levelPack.parent_path(), ec))
    return SaveIntoLevelPack(editor, editor.levelPack);
  return SaveToLevelPack(editor);
}

void LearnLevelPack(Editor& editor, const fs::path& levelFile) {
  editor.levelPack.clear();
  std::error_code ec;
  const fs::path directory = fs::absolute(levelFile, ec).parent_path();
  if (ec) return;
  const std::string base = levelFile.stem().string();
  int found = 0;
  fs::path pack;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!StartsWith(name, "index_") || it->path().extension() != ".txt") continue;
    std::string text, error;
    if (!ReadWholeFile(it->path(), text, error)) continue;
    bool lists = false;
    for (std::string_view piece : PackIndexPieces(text)) {
      const auto entry = ReadPackEntry(piece);
      lists = lists || (entry && EqualsIgnoringCase(PackFieldText(entry->file), base));
    }
    if (lists) {
      ++found;
      pack = it->path();
    }
  }
  if (found == 1) editor.levelPack = pack;
}

fs::path RecoveryCopyPath(const Editor& editor) {
  if (editor.recoveryDirectory.empty()) return {};
  return editor.recoveryDirectory / (std::string(kCopyPrefix) + std::to_string(::getpid()) + ".lua");
}

void KeepRecoveryCopy(Editor& editor, std::chrono::steady_clock::time_point now) {
  const fs::path copy = RecoveryCopyPath(editor);
  if (copy.empty() || !editor.document.modified()) return;
  RecoveryState& state = editor.recovery;
  if (state.written && now - state.lastCopy < kCopyInterval) return;
  std::error_code ec;
  fs::create_directories(editor.recoveryDirectory, ec);
  std::string error;
  if (!WriteFileSafely(copy, FormatLevel(editor.document, editor.images), error)) {
    if (!state.failureLogged) editor.log.Append("could not write the recovery copy " + copy.string() + ": " + error);
    state.failureLogged = true;
    return;
  }
  state.written = true;
  state.lastCopy = now;
}

void RemoveRecoveryCopy(Editor& editor) {
  const fs::path copy = RecoveryCopyPath(editor);
  if (copy.empty()) return;
  std::error_code ec;
  fs::remove(copy, ec);
  editor.recovery.written = false;
}

std::optional<fs::path> OrphanedRecoveryCopy(const Editor& editor) {
  if (editor.recoveryDirectory.empty()) return std::nullopt;
  std::error_code ec;
  for (fs::directory_iterator it(editor.recoveryDirectory, ec), end; !ec && it != end; it.increment(ec)) {
    const auto owner = CopyOwner(it->path());
    if (owner && *owner != ::getpid() && !Running(*owner)) return it->path();
  }
  return std::nullopt;
}

void OfferRecovery(Editor& editor) {
  const auto copy = OrphanedRecoveryCopy(editor);
  if (!copy) return;
  const int answer =
      editor.desktop.Ask("Quarrion did not end normally. Restore the level it was editing?", {"Restore", "Discard"});
  if (answer == 0 && ReadLevelFile(editor, *copy) == 1) {
    // The restored level was never saved: it has no file and counts as modified.
    editor.recent.Remove(editor.levelFile);
    editor.levelFile.clear();
    editor.document.ForgetHistory();
  }
  std::error_code ec;
  fs::remove(*copy, ec);
  editor.desktop.RefreshControls();
}

fs::path DefaultRecoveryDirectory() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) return fs::path(state) / "quarrion";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "state" / "quarrion";
  return {};
}

}  // namespace quarrion
