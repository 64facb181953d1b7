#pragma once
// Undo and redo as the user calls them: the document goes one step back or
// forward, and what the step changed is drawn again.

#include <string>

namespace quarrion {

struct Editor;
class LevelDocument;

// False when there was nothing to undo or redo.
bool UndoStep(Editor& editor);
bool RedoStep(Editor& editor);

// The Edit menu's texts: "Undo Paint", "Redo Fill"; "Undo" and "Redo" alone
// when there is nothing to undo or redo.
std::string UndoText(const LevelDocument& level);
std::string RedoText(const LevelDocument& level);

}  // namespace quarrion
