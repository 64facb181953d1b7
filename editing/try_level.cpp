#include "editing/try_level.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "editing/command_words.h"
#include "editing/connections.h"
#include "model/level_document.h"
#include "model/log.h"
#include "model/text_util.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"

namespace quarrion {

namespace {

constexpr std::array<ObjectKind, kKindCount> kTopDown = {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones,
                                                         ObjectKind::Floors};

// A door's state before any message: open when its name says so.
ReceiverState FirstDoorState(const CellObject& object) {
  return object.objectName.view().find("open") != std::string_view::npos ? ReceiverState::Open : ReceiverState::Closed;
}
ReceiverState FirstSwitchState(const CellObject& object) {
  return ReadInteger(object.attribute(kAttrOn).view()) == 1 ? ReceiverState::On : ReceiverState::Off;
}

}  // namespace

std::string_view BadgeText(ReceiverState state) {
  switch (state) {
    case ReceiverState::Open: return "open";
    case ReceiverState::Closed: return "closed";
    case ReceiverState::On: return "on";
    case ReceiverState::Off: return "off";
  }
  return "";
}

TryLevel::TryLevel(const LevelDocument& level, const ImageTable& images)
    : copy_(std::make_unique<LevelDocument>()), images_(images) {
  LevelDocument& copy = *copy_;
  const LevelDocument::Unrecorded building(copy);
  copy.SetSize(level.levelw(), level.levelh());
  copy.SetSettings(level.settings());
  Log quiet;  // the copy's functions are not new to the user
  for (int f = 0; f < level.functions().count(); ++f) copy.SetFunction(copy.CreateFunction(quiet), level.functions().at(f));
  copy.SetBands(level.bands());
  copy.SetReferrers(level.referrers());
  const CellObject fresh;
  for (ObjectKind kind : kAllKinds) {
    const std::vector<CellObject>& layer = level.layer(kind);
    for (int cell = 0; cell < kCellCount; ++cell)
      if (!(layer[static_cast<std::size_t>(cell)] == fresh)) copy.SetCell(kind, cell, layer[static_cast<std::size_t>(cell)]);
  }
  counters_.assign(static_cast<std::size_t>(level.functions().count()), 0);
}

TryLevel::~TryLevel() = default;

int TryLevel::counter(int function) const {
  return function >= 0 && function < static_cast<int>(counters_.size()) ? counters_[static_cast<std::size_t>(function)] : 0;
}

void TryLevel::Add(TryLine::Kind kind, std::string text) {
  TryLine line{kind, std::move(text)};
  lines_.push_back(line);
  if (click_) click_->push_back(std::move(line));
}

void TryLevel::Removing(ObjectKind kind, int cell) {
  // Only the name of the object that goes can change what a name finds.
  const std::string_view name = copy_->cell(kind, cell).attribute(kAttrName).view();
  if (!names_ || name.empty()) return;
  const NamedObjects::Place* found = names_->find(name);
  if (found && found->cell == cell && found->kind == kind) names_.reset();
}

const NamedObjects& TryLevel::Names() {
  if (!names_) names_ = std::make_unique<NamedObjects>(*copy_);
  return *names_;
}

std::vector<TryLine> TryLevel::Click(int cell) {
  std::vector<TryLine> done;
  click_ = &done;
  if (cell < 0 || cell >= kCellCount) {
    Add(TryLine::Kind::Note, "outside the grid");
    click_ = nullptr;
    return done;
  }
  // The topmost object with a target, else the topmost object.
  const CellObject* hit = nullptr;
  for (ObjectKind kind : kTopDown) {
    const CellObject& object = copy_->cell(kind, cell);
    if (object.empty()) continue;
    if (!hit) hit = &object;
    if (!object.attribute(kAttrTarget).empty()) {
      hit = &object;
      break;
    }
  }
  const LevelDocument::Unrecorded trying(*copy_);
  if (!hit) {
    Add(TryLine::Kind::Note, CellText(cell) + ": nothing there");
  } else if (hit->attribute(kAttrTarget).empty()) {
    Add(TryLine::Kind::Note, std::string(hit->objectName.view()) + " " + CellText(cell) + ": nothing to run");
  } else {
    const std::string name(hit->objectName.view());
    const std::string target(hit->attribute(kAttrTarget).view());
    Add(TryLine::Kind::Click, name + " " + CellText(cell) + " → " + target);
    const int function = CalledFunction(*copy_, *hit);
    const NamedObjects::Place* to = function < 0 ? Names().find(target) : nullptr;
    if (function >= 0) {
      RunFunction(function, 1);
    } else if (to) {
      const std::string action(hit->attribute(kAttrAction).view());
      if (action.empty()) Add(TryLine::Kind::Note, name + " has no action to send");
      else Receive(target, to->cell, to->kind, action, 1);
    } else {
      Add(TryLine::Kind::Problem, "problem: " + name + " at " + CellText(cell) + ": its target " + Quoted(target) +
                                      " names no level function and no object");
    }
  }
  click_ = nullptr;
  return done;
}

void TryLevel::RunFunction(int function, int depth) {
  const LevelFunction& f = copy_->functions().at(function);
  const std::string subject = "function " + std::string(f.name.view());
  if (depth > kMaxTryDepth) {
    Add(TryLine::Kind::Problem, "problem: " + subject + ": calls go more than " + std::to_string(kMaxTryDepth) +
                                    " deep; it was not run");
    return;
  }
  // As the written function does: one up, back to 0 on reaching the set
  // count, then the set of that number runs.
  int& counter = counters_[static_cast<std::size_t>(function)];
  counter += 1;
  if (counter == f.setsUsed) counter = 0;
  if (f.setsUsed <= 0 || counter >= kSetsPerFunction) {
    Add(TryLine::Kind::Note, std::string(f.name.view()) + ": no set to run");
    return;
  }
  Add(TryLine::Kind::Set, std::string(f.name.view()) + ": set " + std::to_string(counter + 1));
  const int set = counter;
  for (int slot = 0; slot < kSlotsPerSet; ++slot) RunCommand(function, EntryIndex(slot, set), depth);
}

bool TryLevel::CommandCellOf(int function, int entry, const std::string& where, int& cell) {
  const LevelFunction& f = copy_->functions().at(function);
  const auto i = static_cast<std::size_t>(entry);
  const int limits[2] = {std::clamp(copy_->levelw(), 0, kGridSize), std::clamp(copy_->levelh(), 0, kGridSize)};
  const std::string_view texts[2] = {f.param1[i].view(), f.param2[i].view()};
  int at[2] = {0, 0};
  for (int c = 0; c < 2; ++c) {
    const char* axis = c == 0 ? "X" : "Y";
    const auto value = Coordinate(texts[c]);
    if (texts[c].empty()) {
      Add(TryLine::Kind::Problem, where + "no " + axis + " coordinate");
      return false;
    }
    if (!value) {
      Add(TryLine::Kind::Problem, where + axis + " coordinate " + Quoted(texts[c]) + " is no number");
      return false;
    }
    if (*value < 0 || *value >= limits[c]) {
      Add(TryLine::Kind::Problem, where + axis + " coordinate " + std::string(texts[c]) + " lies outside the level (0 to " +
                                      std::to_string(limits[c] - 1) + ")");
      return false;
    }
    at[c] = static_cast<int>(std::floor(*value));
  }
  cell = CellIndex(at[0], at[1]);
  return true;
}

void TryLevel::RunCommand(int function, int entry, int depth) {
  const LevelFunction& f = copy_->functions().at(function);
  const auto i = static_cast<std::size_t>(entry);
  const std::string command(f.command[i].view());
  if (command.empty()) return;
  const std::string where = "problem: function " + std::string(f.name.view()) + ": set " +
                            std::to_string(entry % kSetsPerFunction + 1) + ", command " +
                            std::to_string(entry / kSetsPerFunction + 1) + ": " + command + ": ";
  const std::string target(f.target[i].view());
  if (command == "vexlor.SendMessage") {
    const std::string message(f.param1[i].view());
    const NamedObjects::Place* to = Names().find(target);
    if (!to) {
      Add(TryLine::Kind::Problem, where + (target.empty() ? std::string("no receiver") : "no object is named " + Quoted(target)));
      return;
    }
    Receive(target, to->cell, to->kind, message, depth);
    return;
  }
  const bool set = StartsWith(command, "set_");
  if (!set && !StartsWith(command, "kill_")) return;  // not written, so the game never runs it
  int cell = -1;
  if (!CommandCellOf(function, entry, where, cell)) return;
  if (set) {
    std::string name = target;
    // A name of the overlay list ("_" first) is no object.
    const int image = FindObjectImage(images_, name);
    const auto kind = PlacedKind(command, name);
    if (image < 0 || !kind) {
      Add(TryLine::Kind::Problem, where + (target.empty() ? std::string("no object to place")
                                                          : "the tile set knows no object " + Quoted(target)));
      return;
    }
    // The game makes a new object there, without the attributes of the one before.
    Removing(*kind, cell);
    copy_->SetCell(*kind, cell, CellObject{});
    copy_->SetObject(*kind, cell, name, image, images_.pictureOfImage(image));
    states_.erase(cell);
    Add(TryLine::Kind::Command, command + " " + target + " " + CellText(cell) + ": placed");
    return;
  }
  const CellObject& stone = copy_->cell(ObjectKind::Stones, cell);
  if (stone.empty()) {
    Add(TryLine::Kind::Problem, where + "no stone at " + CellText(cell));
    return;
  }
  const std::string gone(stone.objectName.view());
  Removing(ObjectKind::Stones, cell);
  copy_->SetCell(ObjectKind::Stones, cell, CellObject{});
  states_.erase(cell);
  Add(TryLine::Kind::Command, command + " " + CellText(cell) + ": " + gone + " removed");
}

void TryLevel::Receive(std::string_view name, int cell, ObjectKind kind, std::string_view message, int depth) {
  Add(TryLine::Kind::Message, std::string(name) + " ← " + std::string(message));
  const CellObject& receiver = copy_->cell(kind, cell);
  const auto known = states_.find(cell);
  const bool door = message == "open" || message == "close" || message == "openclose";
  const bool onOff = message == "on" || message == "off" || message == "onoff";
  if (door || onOff) {
    ReceiverState state;
    if (message == "open") state = ReceiverState::Open;
    else if (message == "close") state = ReceiverState::Closed;
    else if (message == "on") state = ReceiverState::On;
    else if (message == "off") state = ReceiverState::Off;
    else {
      // A toggle starts from what the object was, or what it looked like.
      const bool seen = known != states_.end() && (door ? known->second == ReceiverState::Open || known->second == ReceiverState::Closed
                                                        : known->second == ReceiverState::On || known->second == ReceiverState::Off);
      const ReceiverState before = seen ? known->second : door ? FirstDoorState(receiver) : FirstSwitchState(receiver);
      state = door ? (before == ReceiverState::Open ? ReceiverState::Closed : ReceiverState::Open)
                   : (before == ReceiverState::On ? ReceiverState::Off : ReceiverState::On);
    }
    states_[cell] = state;
    Add(TryLine::Kind::State, std::string(name) + " " + CellText(cell) + ": " + std::string(BadgeText(state)));
    return;
  }
  if (message == "callback" || message == "trigger") {
    const std::string_view own = receiver.attribute(kAttrTarget).view();
    const FunctionList& functions = copy_->functions();
    int function = -1;
    for (int f = 0; f < functions.count(); ++f)
      if (!own.empty() && functions.at(f).name.view() == own) function = f;
    if (function < 0) {
      Add(TryLine::Kind::Note, std::string(name) + ": its target names no level function");
      return;
    }
    RunFunction(function, depth + 1);
    return;
  }
  Add(TryLine::Kind::Note, std::string(name) + ": " + Quoted(message) + " is none of the action words");
}

}  // namespace quarrion
