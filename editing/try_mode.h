#pragma once
// Mode > Try Level: the editor's side of trying. Entering makes a copy of
// the level (editing/try_level.h) that the view shows and clicks act on;
// leaving drops it. The level itself, its history and its modified state are
// never touched meanwhile: the commands that would change it are not
// enabled while trying.

#include <string_view>

namespace quarrion {

struct Command;
struct Editor;
struct Modes;
class LevelDocument;
class TryLevel;

bool Trying(const Modes& modes);
// The copy being tried, or null.
const TryLevel* TryCopy(const Modes& modes);
// What the view shows: the copy while trying, else the level.
const LevelDocument& ShownLevel(const Editor& editor);

void EnterTryMode(Editor& editor);
void LeaveTryMode(Editor& editor);
void ToggleTryMode(Editor& editor);
// A click on a grid cell while trying: its object's logic runs on the copy.
void TryClick(Editor& editor, int cell);

// Whether a command may run while trying: only those that change nothing of
// the level (the view, the windows, help, leaving the mode, Exit).
bool AllowedWhileTrying(const Command& command);

}  // namespace quarrion
