#pragma once
// The status bar's texts: where the pointer is in the level and what lies
// there, the level's size, the step Undo would undo, and what the last
// save's level check found.

#include <string>

namespace quarrion {

class LevelDocument;
struct LevelFiles;
struct ViewState;

struct StatusTexts {
  std::string position;  // "x 25, y 4" in level cells, empty off the view
  std::string objects;   // the cell's objects from the top layer down: "st-oxyd on fl-sand"; with the
                         // connections shown, those of an object with a target (ConnectionStatus)
  std::string size;      // "58 x 37"
  std::string undo;      // "Undo Paint", or empty with nothing to undo
  std::string check;     // "2 errors in the saved level", or empty
};

// The position and objects tell of the pointer's cell after a mouse move,
// of the cell cursor's after a key.
StatusTexts StatusOf(const LevelDocument& level, const ViewState& view, const LevelFiles& files);

// A cell's objects from the top layer down, "st-oxyd on fl-sand"; empty when it has none.
std::string ObjectsOfCell(const LevelDocument& level, int cell);

}  // namespace quarrion
