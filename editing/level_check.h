#pragma once
// The level check: the mistakes a level can hold and still be valid Lua,
// which the game would otherwise show only in play (a callback to no
// function, a message to nobody, two objects of one name, a band whose end is
// gone, a command that places outside the level). It reads the document and
// never changes it; "quarrion-level check", the Problems window and the save
// all use it.

#include <string>
#include <vector>

#include "model/level_model.h"

namespace quarrion {

struct Editor;
class ImageTable;
class LevelDocument;
class SourceLines;

enum class ProblemSeverity { Error, Warning };

enum class ProblemRule {
  CallbackToNoFunction,   // error: "action" callback, "target" no level function
  MessageToNobody,        // error: vexlor.SendMessage to a name no object has
  DuplicateName,          // error: two or more objects of one "name"
  BandEndMissing,         // error: a band whose ends Rebuild band links cannot find
  CommandOutsideLevel,    // error: set_/kill_ coordinates outside the level
  UnknownObject,          // error: set_ of an object the tile set does not know
  ReservedFunctionName,   // error: a level function named like a global the level or the game needs
  UnknownActionWord,      // warning: an "action" or message that is no action word
  FunctionNeverCalled,    // warning: no object's "target" names the function
  MissingArgument,        // warning: a command without a target or parameter it needs
  NoActor,                // warning: the level has no actor
};

struct LevelProblem {
  ProblemSeverity severity = ProblemSeverity::Error;
  ProblemRule rule = ProblemRule::NoActor;
  // What it is about, as the text shows it: an object's name ("st-switch"),
  // "function toggle", "band Rubber 01" or "the level".
  std::string subject;
  std::string what;        // the problem itself, in words
  std::vector<int> cells;  // the object's cell (every cell for a name given twice); empty for none
  ObjectKind kind = ObjectKind::Floors;  // layer of the object
  int function = -1;       // position in the function list
  int entry = -1;          // the function's command entry
  int band = -1;           // position in the band list
  int line = 0;            // line in the file the level was read from; 0 when unknown

  int cell() const { return cells.empty() ? -1 : cells.front(); }
};

// Every problem of the level: errors first, then warnings, each in the order
// of the level file (objects as the writer visits them, then the bands in
// list order, then the functions). Only the cells inside the level size
// count: the others are not saved. The tile set decides which object names
// a set_ command may use; with an empty tile set that is not checked. With
// `lines` from the reader, problems carry the line of what they are about.
std::vector<LevelProblem> CheckLevel(const LevelDocument& level, const ImageTable& images,
                                     const SourceLines* lines = nullptr);

// "error: st-switch at (3, 4): ..." in the words of the report and the log.
std::string ProblemText(const LevelProblem& problem);
// "2 errors, 1 warning"; "no problems".
std::string ProblemCount(const std::vector<LevelProblem>& problems);
int ErrorCount(const std::vector<LevelProblem>& problems);

// Moves the view as little as it must for the cell to be in it.
void ScrollToCell(Editor& editor, int cell);
// Before a save: every error goes to the log, after a line that counts them.
// The save goes ahead; a designer may save half-done work. Returns the errors.
int LogLevelErrors(Editor& editor);

}  // namespace quarrion
