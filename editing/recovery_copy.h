#pragma once
// The recovery copy: while the level has changes that are not saved, a copy
// of it is kept on disk, one file per running editor named by its process id,
// so that a crash costs at most the last few seconds of work. The next start
// offers a copy whose editor is gone.
//
// The copy is the level file the writer makes, after two comment lines with
// what the editor knew beside the level: its file and its pack, each a Lua
// string literal, so no path can make them more than a comment.

#include <chrono>
#include <filesystem>
#include <optional>

namespace quarrion {

struct Editor;
struct RecoveryState;

// When a change reaches the copy: once the level has been left alone for
// kRecoverySettle, and at the latest kRecoveryLatest after the first change
// the copy lacks, so a long run of changes is still written every few
// seconds. A copy that could not be written is tried again kRecoveryRetry
// later.
inline constexpr std::chrono::seconds kRecoverySettle{1};
inline constexpr std::chrono::seconds kRecoveryLatest{5};
inline constexpr std::chrono::seconds kRecoveryRetry{30};

// The copy in editor.recovery.directory ("" keeps none).
std::filesystem::path RecoveryCopyPath(const RecoveryState& recovery);
// Looks at the level at the given time: notes a change since the last look,
// writes the copy when it is due, and removes it once the level is no longer
// modified. Call it after every operation and again after the time it gives
// back; nothing back means nothing is due until the level changes. The copy
// is written into a directory of mode 0700; a link or any other node that is
// not a regular file in its place is refused, and a failure is logged once.
std::optional<std::chrono::milliseconds> KeepRecoveryCopy(Editor& editor, std::chrono::steady_clock::time_point now);
// The level was saved or discarded, or the program ends normally.
void RemoveRecoveryCopy(RecoveryState& recovery);

// A copy left by an editor that is no longer running, if any: a regular
// file (a link is not followed) named as copies are.
std::optional<std::filesystem::path> OrphanedRecoveryCopy(const RecoveryState& recovery);
// At start-up: offers an orphaned copy ("Quarrion did not end normally while
// editing "<map name>" (<file name>, changed <time>). Restore it?", Restore,
// Discard). Restore reads it as a modified level with the file and pack it
// had. Either way the copy goes, and one that cannot be removed is renamed
// aside (".stale" added), so it is never offered again.
void OfferRecovery(Editor& editor);

// Where the copies live: $XDG_STATE_HOME/quarrion, else ~/.local/state/quarrion.
std::filesystem::path DefaultRecoveryDirectory();

}  // namespace quarrion
