#pragma once
// Never losing work: the caption that tells which file is edited and whether
// it is saved, the question before a command throws changes away, and (in
// editing/recovery_copy.h) the recovery copy that a crash leaves behind.

#include <filesystem>
#include <string>

#include "editing/recovery_copy.h"

namespace quarrion {

struct Editor;
class LevelDocument;
struct LevelFiles;
struct Modes;

// The window's caption ("Quarrion 1.0", or its expert form), then " - " and the
// level file's name when there is one, then " *" while the level is modified.
std::string WindowCaption(const Modes& modes, const LevelFiles& files, const LevelDocument& level);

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
// index in its directory lists it (FindPackListing, levelfile/level_pack.h).
void LearnLevelPack(LevelFiles& files, const std::filesystem::path& levelFile);

}  // namespace quarrion
