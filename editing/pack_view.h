#pragma once
// What the Level Pack window shows and does: the entries of one pack index
// in their order, each with its level file and map picture beside the index,
// and the changes made there (open, move, remove, par time), each one step
// of the pack's own history.
//
// Every change is written as a pack save writes: under the lock of the
// pack's directory, through the all-or-nothing save. It is written only over
// the index as the window last read it: an index another program changed
// since is read again and shown, the change is not made, and the log says so.

#include <filesystem>
#include <string>
#include <vector>

#include "editing/pack_history.h"
#include "levelfile/level_pack.h"

namespace quarrion {

struct Editor;

struct PackRow {
  PackEntry entry;
  std::filesystem::path levelFile;  // beside the index
  std::filesystem::path picture;    // the level's map picture, or empty when there is none
  bool missing = false;             // the level file is not there
};

struct PackView {
  std::filesystem::path index;  // the pack index shown; empty: none
  std::string text;             // the index as read last
  std::string error;            // why it could not be read; empty when it was
  std::vector<PackRow> rows;
  PackHistory history;
  // While the keyboard is in the Level Pack window, Edit > Undo and Redo act
  // on the pack's history; anywhere else on the level's. The window sets it.
  bool focused = false;
};

// The pack indexes ("index_*.txt") of a directory, by name.
std::vector<std::filesystem::path> PackIndexesIn(const std::filesystem::path& directory);
// The levels directory of the settings, where the "Pack" list looks.
std::filesystem::path PackListDirectory(const Editor& editor);

// Shows this pack index (read now); another index than the one shown
// starts an empty pack history.
void ShowPack(Editor& editor, const std::filesystem::path& index);
// The index is read again when its text is no longer the one shown; true when it changed.
bool ReadPackAgain(Editor& editor);

// The changes, entries numbered from 1; false when nothing was written (the
// log says why).
bool MovePackEntry(Editor& editor, int from, int to);
bool RemovePackEntry(Editor& editor, int n);
bool SetPackEntryParTime(Editor& editor, int n, const std::string& parTime);
bool UndoPackChange(Editor& editor);
bool RedoPackChange(Editor& editor);
// "Undo Move in Pack", "Redo Par Time"; "Undo" and "Redo" alone with nothing to undo or redo.
std::string PackUndoText(const PackView& pack);
std::string PackRedoText(const PackView& pack);

// Opens entry n's level as Open LUA file does, after the unsaved-work question.
void OpenPackEntry(Editor& editor, int n);

}  // namespace quarrion
