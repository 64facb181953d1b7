#include "editing/function_editor.h"

#include <algorithm>

#include "editing/message_texts.h"
#include "editing/property_dialogs.h"
#include "levelfile/lua_text.h"
#include "levelfile/reserved_names.h"
#include "model/text_util.h"
#include "model/translatable.h"

namespace quarrion {

namespace {

constexpr std::string_view kSendMessage = "vexlor.SendMessage";
constexpr std::string_view kKillStone = "kill_stone";

bool LessIgnoringCase(const std::string& a, const std::string& b) { return ToLowerAscii(a) < ToLowerAscii(b); }

// The newest entries are the likeliest choice, so the lists show them first.
std::vector<std::string> LastToFirst(const TextList& list) { return {list.items().rbegin(), list.items().rend()}; }

std::vector<std::string> NamesBeginningWith(const TextList& imageNames, char letter) {
  std::vector<std::string> names;
  for (auto it = imageNames.items().rbegin(); it != imageNames.items().rend(); ++it)
    if (!it->empty() && (*it)[0] == letter) names.push_back(*it);
  return names;
}

// Coordinates: only the number the level writer will read stays in the field,
// so what the row shows is what the game gets.
void KeepNumbersOnly(FunctionEditorRow& row) {
  row.param1 = std::to_string(ReadInteger(row.param1));
  row.param2 = std::to_string(ReadInteger(row.param2));
}

void SetCoordinateLabels(FunctionEditorRow& row) {
  row.param1Label = QT_TRANSLATE_NOOP("Dialog", "TargetX");
  row.param2Label = QT_TRANSLATE_NOOP("Dialog", "TargetY");
}

// Lays the row out for its command word; a word the editor does not know
// leaves the row as it was.
void LayOutRow(FunctionEditorRow& row, const FunctionEditorSources& sources) {
  const std::string_view command = row.command;
  if (command == kSendMessage) {
    row.targetItems = LastToFirst(sources.referrers);
    row.targetLabel = QT_TRANSLATE_NOOP("Dialog", "Referrer");
    row.param1Label = QT_TRANSLATE_NOOP("Dialog", "CMD 1");
    row.param2Label = QT_TRANSLATE_NOOP("Dialog", "CMD 2");
    return;
  }
  if (command == kKillStone) {
    row.target.clear();
    row.targetLabel = QT_TRANSLATE_NOOP("Dialog", "not used");
    SetCoordinateLabels(row);
    KeepNumbersOnly(row);
    return;
  }
  // "set_floor" takes floors ("fl-..."), "set_actor" actors, and so on: the
  // letter after "set_" is the first letter of the object names it places.
  for (const char letter : {'f', 'a', 'i', 's'}) {
    const char prefix[] = {'s', 'e', 't', '_', letter};
    if (!StartsWith(command, std::string_view(prefix, sizeof prefix))) continue;
    row.targetItems = NamesBeginningWith(sources.imageNames, letter);
    row.targetLabel = QT_TRANSLATE_NOOP("Dialog", "Target");
    SetCoordinateLabels(row);
    KeepNumbersOnly(row);
    return;
  }
}

// What the letter after "set_" places.
std::string_view PlacedKind(char letter) {
  switch (letter) {
    case 'f': return QT_TRANSLATE_NOOP("Message", "floor");
    case 'a': return QT_TRANSLATE_NOOP("Message", "actor");
    case 'i': return QT_TRANSLATE_NOOP("Message", "item");
    default: return QT_TRANSLATE_NOOP("Message", "stone");
  }
}

// How LayOutRow laid the row out for its command, in words.
std::string LayoutNote(const FunctionEditorRow& row) {
  const std::string& command = row.command;
  if (command.empty()) return QT_TRANSLATE_NOOP("Message", "No command in this slot");
  if (command == kSendMessage) return WithArgs(message::kSendMessageLayout, {command});
  if (command == kKillStone) return WithArgs(message::kKillStoneLayout, {command});
  for (const char letter : {'f', 'a', 'i', 's'}) {
    const char prefix[] = {'s', 'e', 't', '_', letter};
    if (StartsWith(command, std::string_view(prefix, sizeof prefix)))
      return WithArgs(message::kPlaceLayout, {command, PlacedKind(letter)});
  }
  return WithArgs(message::kUnknownCommandLayout, {command});
}

// The record entry a row shows. The slot is kept in 0..7 by the slider; the
// clamp only guards the record against a form set up by hand.
std::size_t ShownEntry(const FunctionEditorRow& row, int set) {
  return static_cast<std::size_t>(EntryIndex(std::clamp(row.slot, 0, kSlotsPerSet - 1), set));
}

bool IsSet(int set) { return set >= 0 && set < kSetsPerFunction; }

}  // namespace

FunctionEditorForm OpenFunctionEditor(const LevelFunction& function, const FunctionEditorSources& sources) {
  FunctionEditorForm form;
  form.record = function;
  form.caption = function.name.str();
  for (FunctionEditorRow& row : form.rows) {
    row.slot = 0;
    row.slotText = "0";
  }
  form.parameterItems.assign(kActionWords.begin(), kActionWords.end());
  form.commandItems.assign(kCommandWords.begin(), kCommandWords.end());
  std::stable_sort(form.commandItems.begin(), form.commandItems.end(), LessIgnoringCase);
  ShowFunction(form, sources);
  return form;
}

void ShowFunction(FunctionEditorForm& form, const FunctionEditorSources& sources) {
  const LevelFunction& record = form.record;
  form.name = record.name.str();
  for (int set = 0; set < kSetsPerFunction; ++set) {
    FunctionEditorRow& row = form.rows[static_cast<std::size_t>(set)];
    const std::size_t e = ShownEntry(row, set);
    row.command = record.command[e].str();
    row.param1 = record.param1[e].str();
    row.param2 = record.param2[e].str();
    row.target = record.target[e].str();
  }
  for (FunctionEditorRow& row : form.rows) LayOutRow(row, sources);
}

void SaveFunction(FunctionEditorForm& form) {
  LevelFunction& record = form.record;
  record.name = form.name;  // Text32 keeps the first 31 characters
  for (int set = 0; set < kSetsPerFunction; ++set) {
    const FunctionEditorRow& row = form.rows[static_cast<std::size_t>(set)];
    const std::size_t e = ShownEntry(row, set);
    record.param1[e] = row.param1;
    record.param2[e] = row.param2;
    record.target[e] = row.target;
    record.command[e] = row.command;
  }
  record.setsUsed = CountSetsUsed(record);
}

void MoveSlider(FunctionEditorForm& form, int set, int position, const FunctionEditorSources& sources) {
  if (!IsSet(set)) return;
  const int slot = std::clamp(position, 0, kSlotsPerSet - 1);
  FunctionEditorRow& row = form.rows[static_cast<std::size_t>(set)];
  if (slot == row.slot) return;
  SaveFunction(form);
  row.slot = slot;
  row.slotText = std::to_string(slot);
  ShowFunction(form, sources);
  form.status.clear();
}

void ApplyCommand(FunctionEditorForm& form, int set, const FunctionEditorSources& sources) {
  if (!IsSet(set)) return;
  SaveFunction(form);
  ShowFunction(form, sources);
  form.status = LayoutNote(form.rows[static_cast<std::size_t>(set)]);
}

void FunctionEditorOk(FunctionEditorForm& form) { SaveFunction(form); }

bool IsLuaFunctionName(std::string_view text) {
  // The writer turns any text into a Lua name; a name it leaves unchanged is
  // one the game can call under the name the user gave it, unless the name
  // is already a global the level or the game needs.
  return LuaName(text) == text && !IsReservedName(text);
}

}  // namespace quarrion
