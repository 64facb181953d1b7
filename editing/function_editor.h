#pragma once
// The function editor: one level function edited in four rows, one per set,
// each showing one of the set's eight action slots. The form below is what
// the editor's controls show; the Qt dialog only shows it and hands back
// what the user typed or chose, and these operations do the rest.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_function.h"
#include "model/text_list.h"
#include "model/translatable.h"

namespace quarrion {

// The command words the command lists offer, in the order of the command table.
inline constexpr std::array<const char*, 6> kCommandWords = {"set_actor",  "set_stone",  "set_item",
                                                             "set_floor",  "kill_stone", "vexlor.SendMessage"};

struct FunctionEditorRow {
  std::string command;  // the editable texts of the row's lists
  std::string target;
  std::string param1;
  std::string param2;
  std::vector<std::string> targetItems;  // the target list's items, in list order
  std::string targetLabel = "Target";
  std::string param1Label = "Param 1";
  std::string param2Label = "Param 2";
  int slot = 0;                // the slider's position and the shown action slot, 0..7
  std::string slotText = "0";  // the slot field beside the slider: the slot it chose, or what was typed since
};

struct FunctionEditorForm {
  LevelFunction record;  // the function as edited; the caller stores it when the editor closes
  std::string caption;   // the function's name at the opening
  std::string name;      // the name field
  std::array<FunctionEditorRow, kSetsPerFunction> rows;
  std::vector<std::string> commandItems;    // every command list's items, sorted
  std::vector<std::string> parameterItems;  // both parameter lists' items: the 8 action words
  std::string status;  // the dialog's status line: how set FN laid the row out; empty after a slider moved
};

// The tooltips of each row's controls: what each does.
inline constexpr std::string_view kCommandTip = QT_TRANSLATE_NOOP(
    "Dialog",
    "The command this action slot runs. set_floor, set_stone, set_item and set_actor place the target at "
    "(X, Y); kill_stone removes the stone at (X, Y); vexlor.SendMessage sends a message to a named object.");
inline constexpr std::string_view kSetFnTip = QT_TRANSLATE_NOOP(
    "Dialog", "Lays the row out for its command: what the target list offers and what the parameters mean.");
inline constexpr std::string_view kTargetTip = QT_TRANSLATE_NOOP(
    "Dialog", "The object the command places, or the named object vexlor.SendMessage sends to; kill_stone uses none.");
inline constexpr std::string_view kParam1Tip = QT_TRANSLATE_NOOP(
    "Dialog", "X of the cell for set_ and kill_stone; the message (open, close, on, off, ...) for vexlor.SendMessage.");
inline constexpr std::string_view kParam2Tip = QT_TRANSLATE_NOOP(
    "Dialog", "Y of the cell for set_ and kill_stone; the message's argument for vexlor.SendMessage.");
inline constexpr std::string_view kSlotTip = QT_TRANSLATE_NOOP(
    "Dialog", "Which of the set's 8 action slots the row shows. A hit runs the set's slots in order, from 0 to 7.");

// What the rows are laid out from: the ReferrerList and the image table's names.
struct FunctionEditorSources {
  const TextList& referrers;
  const TextList& imageNames;
};

// Opening: the form for the function, every slot 0, the lists filled, shown.
FunctionEditorForm OpenFunctionEditor(const LevelFunction& function, const FunctionEditorSources& sources);
// The record at the shown slots into the form, and every row laid out by its command.
void ShowFunction(FunctionEditorForm& form, const FunctionEditorSources& sources);
// The form at the shown slots into the record (each text at most 31
// characters); setsUsed recomputed.
void SaveFunction(FunctionEditorForm& form);
// The slider of set k reported position: save at the old slot, show the new one.
void MoveSlider(FunctionEditorForm& form, int set, int position, const FunctionEditorSources& sources);
// A command chosen from set k's list, Return in it, or its "set FN": save,
// then show; the status tells how the row was laid out.
void ApplyCommand(FunctionEditorForm& form, int set, const FunctionEditorSources& sources);
// OK: save; the caller closes the editor and stores form.record.
void FunctionEditorOk(FunctionEditorForm& form);

// Whether the text is a name the game can call: letters, digits and "_", not
// beginning with a digit, not empty, and none of the reserved names (Lua's
// keywords and the globals the level or the game needs, levelfile/reserved_names.h).
bool IsLuaFunctionName(std::string_view text);
// What the user is told when a name is no such name.
inline constexpr std::string_view kNotAFunctionName = QT_TRANSLATE_NOOP(
    "Message", "A function name may hold only letters, digits and _, and may not start with a digit.");

}  // namespace quarrion
