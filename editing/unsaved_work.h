#pragma once
// Never losing work: the caption that tells which file is edited and whether
// it is saved, the question before a command throws changes away, and the
// recovery copy that a crash leaves behind.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quarrion {

struct Editor;

// The Part's caption ("Quarrion 1.0", or its expert form), then " - " and the
// level file's name when there is one, then " *" while the level is modified.
std::string WindowCaption(const Editor& editor);

// Before Exit, closing the window, Reset Map, Open LUA file and New from
// Template: with changes not saved, asks "The level has changes that are not
// saved. Save them?" (Save, Discard, Cancel). True to go on: unmodified, or
// saved successfully, or discarded; false for Cancel or a failed save.
bool ConfirmLosingWork(Editor& editor);

// "Save": into the level's pack without asking when it is known (saved into
// in this run, or the only pack index beside the level file that lists it)
// and its directory is still there; otherwise as "Save LUA to map pack". True
// when the level was saved.
bool SaveLevel(Editor& editor);
// After a level file was read: the pack it belongs to, when exactly one pack
// index in its directory lists it.
void LearnLevelPack(Editor& editor, const std::filesystem::path& levelFile);

// The recovery copy, in editor.recoveryDirectory ("" keeps none): one file
// per running editor, named by its process id.
std::filesystem::path RecoveryCopyPath(const Editor& editor);
// Writes the copy when the level is modified and the last copy is at least
// 30 seconds old (the first one at once). A failure is logged once.
void KeepRecoveryCopy(Editor& editor, std::chrono::steady_clock::time_point now);
// The level was saved or discarded, or the program ends normally.
void RemoveRecoveryCopy(Editor& editor);
// A copy left by an editor that is no longer running, if any.
std::optional<std::filesystem::path> OrphanedRecoveryCopy(const Editor& editor);
// At start-up: offers an orphaned copy ("Quarrion did not end normally.
// Restore the level it was editing?", Restore, Discard). Restore reads it as a
// modified level without a file; either way the copy goes.
void OfferRecovery(Editor& editor);

// Where the copies live: $XDG_STATE_HOME/quarrion, else ~/.local/state/quarrion.
std::filesystem::path DefaultRecoveryDirectory();

}  // namespace quarrion
