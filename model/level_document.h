#pragma once
// The level: what a level file holds (four layers of cell records, the level
// size, the settings, the functions, the rubber bands and the referrer list),
// readable by anyone and changed only through the operations below, which
// record each change into the history while a step is open.
//
// A change made while no step is open is legal only inside an Unrecorded
// scope (start-up, the command-line companion, a test's setup): it is not
// recorded and makes the history forget its steps, since they would not lead
// back to a state the level had. Any other change outside a step is a fault of
// the code (a forgotten Step): it is reported to the handler below, which
// stops a debug build and fails a test.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/history.h"
#include "model/level_change.h"
#include "model/level_function.h"
#include "model/level_model.h"
#include "model/text_list.h"

namespace quarrion {

class Log;

// Told of a change to the level outside any step and outside any Unrecorded
// scope; what names the change. Null restores the default: stop a debug
// build, accept the change (unrecorded) in a release build.
using WriteOutsideStepHandler = void (*)(const char* what);
WriteOutsideStepHandler SetWriteOutsideStepHandler(WriteOutsideStepHandler handler);

// What undoing or redoing one step changed, for redrawing it.
struct AppliedStep {
  std::string name;
  std::vector<int> cells;  // cell indices whose records changed, in any layer
  bool size = false;
  bool settings = false;
  bool functions = false;
  bool bands = false;
  bool referrers = false;
};

class LevelDocument {
 public:
  // Makes all 40,000 records once; they are never freed or moved afterwards.
  LevelDocument();
  LevelDocument(const LevelDocument&) = delete;
  LevelDocument& operator=(const LevelDocument&) = delete;

  const CellObject& cell(ObjectKind kind, int index) const {
    return layers_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(index)];
  }
  const std::vector<CellObject>& layer(ObjectKind kind) const { return layers_[static_cast<std::size_t>(kind)]; }
  int levelw() const { return size_.width; }
  int levelh() const { return size_.height; }
  // A cell of the grid within the level's size: only those are written into its file.
  bool InLevel(int x, int y) const { return InGrid(x, y) && x < levelw() && y < levelh(); }
  const LevelSettings& settings() const { return settings_; }
  const FunctionList& functions() const { return functions_; }
  const BandList& bands() const { return bands_; }
  const TextList& referrers() const { return referrers_; }

  // Cell records.
  void SetCell(ObjectKind kind, int index, const CellObject& record);
  // The object of a record: name, image and picture; its attributes stay.
  void SetObject(ObjectKind kind, int index, std::string_view objectName, int imageIndex, const Picture* picture);
  void SetObject(ObjectKind kind, int index, ObjectName objectName, int imageIndex, const Picture* picture);
  void SetAttribute(ObjectKind kind, int index, int attribute, std::string_view value);
  // Several attributes of one record, as SetAttribute for each in turn.
  void SetAttributes(ObjectKind kind, int index, std::span<const AttributeValue> values);
  void SetBandLinks(ObjectKind kind, int index, int from, int to);
  // The record moved out, uncopied, its cell left as the last Reset left it
  // (the floor it laid, else empty); recorded as SetCell would record it.
  CellObject TakeCell(ObjectKind kind, int index);

  // The level's other parts.
  void SetSize(int width, int height);
  void SetSettings(const LevelSettings& settings);
  // Changes the settings where they are. The step keeps them as they were
  // before its first change only: a file of settings lines changes them once
  // a line, and a copy a line would copy the map name, whatever its length,
  // every time.
  template <typename Change>
  void ChangeSettings(Change&& change) {
    TouchSettings();
    change(settings_);
  }
  // Appends a new empty function (logging "newFunction()") and returns its position.
  int CreateFunction(Log& log);
  void SetFunction(int position, const LevelFunction& function);
  void AppendBand(std::string_view text, std::string_view label, std::string_view force);
  void SetBands(const BandList& bands);
  void AppendReferrer(std::string_view name);
  void SetReferrers(const TextList& referrers);

  // Empties the level: functions, referrers, bands, all records; floors become
  // the given floor image (index -1 and no picture when the image is missing).
  // Level size and settings stay as they are.
  void Reset(int floorImage, const Picture* floorPicture, std::string_view floorName);
  // The same for a step that makes the level anew (reading a file): the
  // step keeps the cells as they were, as a whole (the changed ones, their
  // contents moved there, not copied), and records no single cell after it;
  // undoing and redoing swap the two levels' cells. Outside a step it is Reset.
  void ResetAnew(int floorImage, const Picture* floorPicture, std::string_view floorName);

  // Steps. Changes between BeginStep and EndStep are one step of the history,
  // named after the user's intent. A step opened inside another joins it. A
  // step with a merge key goes into the step before it when that one has the
  // same key and nothing closed the merge in between (a drag, a run of typing).
  // A step that changed nothing leaves no trace.
  void BeginStep(std::string_view name, std::string_view mergeKey = {});
  void EndStep();
  bool stepOpen() const { return depth_ > 0; }
  void CloseMerge() { history_.CloseMerge(); }

  // Changes while one is alive are made without a step, on purpose: the level
  // is being built, not edited (start-up, the companion, a test's setup).
  class Unrecorded {
   public:
    explicit Unrecorded(LevelDocument& document) : document_(document) { ++document_.unrecorded_; }
    ~Unrecorded() { --document_.unrecorded_; }
    Unrecorded(const Unrecorded&) = delete;
    Unrecorded& operator=(const Unrecorded&) = delete;

   private:
    LevelDocument& document_;
  };

  class Step {
   public:
    Step(LevelDocument& document, std::string_view name, std::string_view mergeKey = {}) : document_(document) {
      document_.BeginStep(name, mergeKey);
    }
    ~Step() { document_.EndStep(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    LevelDocument& document_;
  };

  // Undo and redo the step next to the present; nothing while a step is open.
  std::optional<AppliedStep> Undo();
  std::optional<AppliedStep> Redo();
  const History& history() const { return history_; }
  // Drops every step; the level as it is counts as modified.
  void ForgetHistory() { history_.Forget(); }

  // The level as it is now was written or read. Inside a step it marks the
  // state at the step's end.
  void MarkClean();
  bool modified() const { return history_.modified(); }
  // Goes up with every change of the level, recorded or not, and with every
  // undo and redo: what was made from the level at one revision (a recovery
  // copy) is out of date at any other.
  std::uint64_t revision() const { return revision_; }

 private:
  CellObject& Touch(ObjectKind kind, int index);
  template <typename T>
  void TouchPart(PartChange<T> PartChanges::*part, const T& now);
  void TouchSettings();
  // Empties a part, kept as any change keeps it.
  template <typename T>
  void EmptyPart(PartChange<T> PartChanges::*part, T& now);
  static CellObject FloorRecord(int floorImage, const Picture* floorPicture, std::string_view floorName);
  // Moves the cells changed since the last reset out, leaving them as the
  // reset left them: the level, as what sets it apart from an empty one.
  SparseCells TakeCells();
  // Keeps the lists of cells no step keeps, emptied, for the next TakeCells.
  void Recycle(SparseCells&& cells);
  // Lays the floor on every cell of an empty level (as TakeCells leaves it),
  // then puts the cells back.
  void LayFloor(const CellObject& floor);
  void PutCells(SparseCells&& cells);
  // Whether the level is the one the cells describe.
  bool Holds(const SparseCells& cells) const;
  void WriteWithoutStep(const char* what);
  // No functions, referrers or bands, each change kept as any change is.
  void EmptyParts();
  LevelChange& Recording() { return step_->change; }
  void FinishStep();
  AppliedStep Apply(HistoryStep& step);
  void PushPending();
  void ClearPending();

  CellLayers layers_;
  LevelSize size_{20, 13};
  LevelSettings settings_;
  FunctionList functions_;
  BandList bands_;
  TextList referrers_;

  // Cells (all four layers) changed since the last Reset: every other cell
  // holds the floor it laid and nothing else. Reset looks at these alone
  // while it lays the same floor again, and a level made anew keeps these.
  std::vector<std::uint8_t> touched_ = std::vector<std::uint8_t>(kCellCount, 1);
  // The floor the last Reset laid; another floor means every floor record changes.
  bool floorLaid_ = false;
  CellObject floor_;
  // Cells taken and then dropped (a level read again that came out as it
  // was), emptied: their room takes the next cells taken.
  SparseCells spare_;

  History history_;
  std::uint64_t revision_ = 0;
  int depth_ = 0;                   // open steps, nested ones included
  int unrecorded_ = 0;              // open Unrecorded scopes
  // The step being recorded: pending_, which goes into the history at the
  // end when it changed anything, or the history's top step it merges into.
  HistoryStep* step_ = nullptr;
  HistoryStep pending_;
  bool cleanAtEnd_ = false;
  // A record's before is taken once per step: stamp_ holds the serial of the
  // step that last took it.
  std::uint32_t serial_ = 0;        // of the step being recorded
  std::uint32_t lastSerial_ = 0;    // the highest given out
  std::uint32_t pushedSerial_ = 0;  // of the step last put into the history
  std::array<std::vector<std::uint32_t>, kKindCount> stamp_;
  std::array<std::vector<std::uint32_t>, kKindCount> slot_;  // its entry in the step's cells
};

}  // namespace quarrion
