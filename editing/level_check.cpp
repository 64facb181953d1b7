#include "editing/level_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "editing/command_words.h"
#include "editing/editor.h"
#include "editing/property_dialogs.h"
#include "editing/view_geometry.h"
#include "editing/viewport.h"
#include "editing/message_texts.h"
#include "levelfile/band_text.h"
#include "levelfile/reserved_names.h"
#include "levelfile/source_lines.h"
#include "model/level_document.h"
#include "model/text_util.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"

namespace quarrion {

namespace {

// The writer's order of the layers.
constexpr std::array<ObjectKind, kKindCount> kFileOrder = {ObjectKind::Actors, ObjectKind::Floors, ObjectKind::Stones,
                                                           ObjectKind::Items};

bool IsActionWord(std::string_view word) {
  return std::any_of(kActionWords.begin(), kActionWords.end(), [&](const char* w) { return word == w; });
}

// Problems are sorted by where they stand in the level file: objects, then
// bands, then functions, then what concerns the level as a whole.
std::uint64_t Place(std::uint64_t section, std::uint64_t major, std::uint64_t minor = 0) {
  return section << 48 | major << 16 | minor;
}

struct NamedObject {
  int cell;
  ObjectKind kind;
  std::uint64_t place;
  int group = -1;  // its entry in the list of names given twice
};

class Checker {
 public:
  Checker(const LevelDocument& level, const ImageTable& images, const SourceLines* lines)
      : level_(level), images_(images), lines_(lines),
        width_(std::clamp(level.levelw(), 0, kGridSize)), height_(std::clamp(level.levelh(), 0, kGridSize)) {}

  std::vector<LevelProblem> Run() {
    const FunctionList& functions = level_.functions();
    for (int f = 0; f < functions.count(); ++f) functionNames_.insert(functions.at(f).name.view());
    CheckObjects();
    CheckBands();
    CheckFunctions();
    if (!anyActor_) {
      LevelProblem p = Make(ProblemSeverity::Warning, ProblemRule::NoActor, "the level", "it has no actor");
      Add(std::move(p), Place(3, 0));
    }
    // Sorted through their positions and then moved into order where they
    // are: a level of many bands has as many problems, and a sorted copy of
    // them would double what the check holds.
    std::vector<std::uint32_t> order(found_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      if (found_[a].severity != found_[b].severity) return found_[a].severity == ProblemSeverity::Error;
      if (places_[a] != places_[b]) return places_[a] < places_[b];
      return a < b;
    });
    // Position i takes the problem at order[i], one cycle of the order at a time.
    for (std::uint32_t i = 0; i < order.size(); ++i) {
      if (order[i] == i) continue;
      LevelProblem first = std::move(found_[i]);
      std::uint32_t at = i;
      while (order[at] != i) {
        const std::uint32_t from = order[at];
        found_[at] = std::move(found_[from]);
        order[at] = at;
        at = from;
      }
      found_[at] = std::move(first);
      order[at] = at;
    }
    return std::move(found_);
  }

 private:
  static LevelProblem Make(ProblemSeverity severity, ProblemRule rule, std::string subject, std::string what) {
    LevelProblem p;
    p.severity = severity;
    p.rule = rule;
    p.subject = std::move(subject);
    p.what = std::move(what);
    return p;
  }
  void Add(LevelProblem problem, std::uint64_t place) {
    found_.push_back(std::move(problem));
    places_.push_back(place);
  }

  LevelProblem ObjectProblem(ProblemSeverity severity, ProblemRule rule, ObjectKind kind, int cell, std::string what) {
    LevelProblem p = Make(severity, rule, std::string(level_.cell(kind, cell).objectName.view()), std::move(what));
    p.cells.push_back(cell);
    p.kind = kind;
    if (lines_) p.line = lines_->object(kind, cell);
    return p;
  }

  void CheckObjects() {
    for (std::size_t rank = 0; rank < kFileOrder.size(); ++rank) {
      const ObjectKind kind = kFileOrder[rank];
      const std::vector<CellObject>& layer = level_.layer(kind);
      // Column by column, as the writer goes.
      for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) {
          const int cell = CellIndex(x, y);
          const CellObject& object = layer[static_cast<std::size_t>(cell)];
          if (object.empty()) continue;
          if (kind == ObjectKind::Actors) anyActor_ = true;
          const std::uint32_t mask = object.attributeMask();
          if (mask == 0) continue;
          const std::uint64_t place = Place(0, rank * kCellCount + static_cast<std::uint64_t>(x * height_ + y));
          if (mask & (1u << kAttrName)) Name(object.attribute(kAttrName).view(), kind, cell, place);
          if (mask & (1u << kAttrTarget)) targets_.insert(object.attribute(kAttrTarget).view());
          if (mask & (1u << kAttrAction)) Action(object, kind, cell, place);
        }
    }
    for (const std::vector<NamedObject>& group : twice_) {
      LevelProblem p = ObjectProblem(ProblemSeverity::Error, ProblemRule::DuplicateName, group[0].kind, group[0].cell, {});
      const std::string_view name = level_.cell(group[0].kind, group[0].cell).attribute(kAttrName).view();
      p.subject = "name " + Quoted(name);
      p.what = std::to_string(group.size()) + " objects bear it: at ";
      for (const NamedObject& o : group) {
        if (&o != &group[0]) {
          p.cells.push_back(o.cell);
          p.what += ", ";
        }
        p.what += CellText(o.cell);
      }
      p.what += "; the game finds only one of them";
      Add(std::move(p), group[0].place);
    }
  }

  void Name(std::string_view name, ObjectKind kind, int cell, std::uint64_t place) {
    const auto [it, first] = names_.try_emplace(name, NamedObject{cell, kind, place});
    if (first) return;
    if (it->second.group < 0) {
      it->second.group = static_cast<int>(twice_.size());
      twice_.push_back({it->second});
    }
    twice_[static_cast<std::size_t>(it->second.group)].push_back({cell, kind, place});
  }

  void Action(const CellObject& object, ObjectKind kind, int cell, std::uint64_t place) {
    const std::string_view action = object.attribute(kAttrAction).view();
    if (action == "callback") {
      const std::string_view target = object.attribute(kAttrTarget).view();
      if (functionNames_.count(target) == 0)
        Add(ObjectProblem(ProblemSeverity::Error, ProblemRule::CallbackToNoFunction, kind, cell,
                          target.empty() ? std::string("its callback names no function (the target is empty)")
                                         : "its callback target " + Quoted(target) + " is no level function"),
            place);
    } else if (!IsActionWord(action)) {
      Add(ObjectProblem(ProblemSeverity::Warning, ProblemRule::UnknownActionWord, kind, cell,
                        "its action " + Quoted(action) + " is none of the action words"),
          place);
    }
  }

  // The first actor of each name row by row, as Rebuild band links finds a band's ends.
  void FindActors() {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const CellObject& actor = level_.cell(ObjectKind::Actors, CellIndex(x, y));
        if (!actor.empty()) actors_.try_emplace(actor.attribute(kAttrName).view(), CellIndex(x, y));
      }
  }
  int Actor(std::string_view name) const {
    const auto it = actors_.find(name);
    return it == actors_.end() ? -1 : it->second;
  }

  void CheckBands() {
    const BandList& bands = level_.bands();
    if (bands.count() == 0) return;
    FindActors();
    for (int b = 0; b < bands.count(); ++b) {
      const auto ends = ParseBandText(bands.texts.at(b));
      std::string what;
      int cell = -1;
      if (!ends) {
        what = "its text is not one the editor makes, so its ends cannot be found and it is saved as a comment";
      } else {
        const std::string second = ends->toStone ? "the stone at " + std::to_string(ends->x) + ", " + std::to_string(ends->y)
                                                 : Quoted(ends->second);
        const std::string both = "from " + Quoted(ends->first) + " to " + second;
        cell = Actor(ends->first);
        const bool secondFound = ends->toStone ? InGrid(ends->x, ends->y) : Actor(ends->second) >= 0;
        if (cell < 0 && !secondFound)
          what = both + ": neither end can be found";
        else if (cell < 0)
          what = both + ": no actor is named " + Quoted(ends->first);
        else if (!secondFound)
          what = both + (ends->toStone ? ": the stone lies outside the grid" : ": no actor is named " + second);
        if (what.empty()) continue;
      }
      LevelProblem p = Make(ProblemSeverity::Error, ProblemRule::BandEndMissing, "band " + bands.labels.at(b), what);
      if (cell >= 0) {
        p.cells.push_back(cell);
        p.kind = ObjectKind::Actors;
      }
      p.band = b;
      if (lines_) p.line = lines_->band(b);
      Add(std::move(p), Place(1, static_cast<std::uint64_t>(b)));
    }
  }

  void CheckFunctions() {
    const FunctionList& functions = level_.functions();
    for (int f = 0; f < functions.count(); ++f) {
      const LevelFunction& function = functions.at(f);
      const std::string subject = "function " + std::string(function.name.view());
      if (IsReservedName(function.name.view())) {
        LevelProblem p = Make(ProblemSeverity::Error, ProblemRule::ReservedFunctionName, subject,
                              "its name is taken by Lua or the game; the function would replace it and break the level");
        p.function = f;
        if (lines_) p.line = lines_->function(f);
        Add(std::move(p), Place(2, static_cast<std::uint64_t>(f)));
      }
      // Only the sets the writer writes can run.
      const int sets = std::clamp(function.setsUsed, 0, kSetsPerFunction);
      for (int set = 0; set < sets; ++set)
        for (int slot = 0; slot < kSlotsPerSet; ++slot) {
          const int e = EntryIndex(slot, set);
          if (!function.command[static_cast<std::size_t>(e)].empty())
            Command(function, f, e, subject, "set " + std::to_string(set + 1) + ", command " + std::to_string(slot + 1) + ": ",
                    Place(2, static_cast<std::uint64_t>(f), static_cast<std::uint64_t>(set * kSlotsPerSet + slot + 1)));
        }
      if (targets_.count(function.name.view()) == 0) {
        LevelProblem p = Make(ProblemSeverity::Warning, ProblemRule::FunctionNeverCalled, subject,
                              "no object's target names it, so it is never called");
        p.function = f;
        if (lines_) p.line = lines_->function(f);
        Add(std::move(p), Place(2, static_cast<std::uint64_t>(f)));
      }
    }
  }

  void Command(const LevelFunction& function, int f, int e, const std::string& subject, const std::string& slot,
               std::uint64_t place) {
    const auto i = static_cast<std::size_t>(e);
    const std::string_view command = function.command[i].view();
    const std::string_view target = function.target[i].view();
    const std::string_view param1 = function.param1[i].view();
    const std::string_view param2 = function.param2[i].view();
    auto add = [&](ProblemSeverity severity, ProblemRule rule, const std::string& what) {
      LevelProblem p = Make(severity, rule, subject, slot + std::string(command) + ": " + what);
      p.function = f;
      p.entry = e;
      if (lines_) p.line = lines_->entry(f, e);
      Add(std::move(p), place);
    };
    auto missing = [&](const char* what) { add(ProblemSeverity::Warning, ProblemRule::MissingArgument, what); };
    if (command == "vexlor.SendMessage") {
      if (target.empty())
        missing("no receiver");
      else if (names_.count(target) == 0)
        add(ProblemSeverity::Error, ProblemRule::MessageToNobody, "no object is named " + Quoted(target));
      if (param1.empty())
        missing("no message");
      else if (!IsActionWord(param1))
        add(ProblemSeverity::Warning, ProblemRule::UnknownActionWord,
            "the message " + Quoted(param1) + " is none of the action words");
      return;
    }
    const bool set = StartsWith(command, "set_");
    if (!set && !StartsWith(command, "kill_")) return;  // not written, so it cannot misbehave
    if (set) {
      if (target.empty()) {
        missing("no object to place");
      } else if (images_.count() > 0) {
        std::string name(target);
        if (FindObjectImage(images_, name) < 0)
          add(ProblemSeverity::Error, ProblemRule::UnknownObject, "the tile set knows no object " + Quoted(target));
      }
    }
    const std::pair<std::string_view, int> coordinates[] = {{param1, width_}, {param2, height_}};
    for (int c = 0; c < 2; ++c) {
      const auto [text, limit] = coordinates[c];
      const char* axis = c == 0 ? "X" : "Y";
      if (text.empty()) {
        add(ProblemSeverity::Warning, ProblemRule::MissingArgument, std::string("no ") + axis + " coordinate");
        continue;
      }
      const auto value = Coordinate(text);
      if (!value)
        add(ProblemSeverity::Error, ProblemRule::CommandOutsideLevel,
            std::string(axis) + " coordinate " + Quoted(text) + " is no number");
      else if (*value < 0 || *value >= limit)
        add(ProblemSeverity::Error, ProblemRule::CommandOutsideLevel,
            std::string(axis) + " coordinate " + std::string(text) + " lies outside the level (0 to " +
                std::to_string(limit - 1) + ")");
    }
  }

  const LevelDocument& level_;
  const ImageTable& images_;
  const SourceLines* lines_;
  const int width_;
  const int height_;
  bool anyActor_ = false;
  std::vector<LevelProblem> found_;
  std::vector<std::uint64_t> places_;  // of each problem, for the order of the file
  // Views into the document's records, which stay put while the check runs.
  std::unordered_set<std::string_view> functionNames_;
  std::unordered_set<std::string_view> targets_;
  std::unordered_map<std::string_view, NamedObject> names_;
  std::vector<std::vector<NamedObject>> twice_;
  std::unordered_map<std::string_view, int> actors_;
};

}  // namespace

std::vector<LevelProblem> CheckLevel(const LevelDocument& level, const ImageTable& images, const SourceLines* lines) {
  return Checker(level, images, lines).Run();
}

std::string ProblemText(const LevelProblem& problem) {
  std::string text = problem.severity == ProblemSeverity::Error ? "error: " : "warning: ";
  text += problem.subject;
  if (problem.rule != ProblemRule::DuplicateName && problem.rule != ProblemRule::BandEndMissing && !problem.cells.empty())
    text += " at " + CellText(problem.cells.front());
  text += ": ";
  text += problem.what;
  return text;
}

int ErrorCount(const std::vector<LevelProblem>& problems) {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                        [](const LevelProblem& p) { return p.severity == ProblemSeverity::Error; }));
}

std::string ProblemCount(const std::vector<LevelProblem>& problems) {
  if (problems.empty()) return "no problems";
  const int errors = ErrorCount(problems);
  const int warnings = static_cast<int>(problems.size()) - errors;
  auto counted = [](int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); };
  if (warnings == 0) return counted(errors, "error");
  if (errors == 0) return counted(warnings, "warning");
  return counted(errors, "error") + ", " + counted(warnings, "warning");
}

void ScrollToCell(Editor& editor, int cell) {
  if (cell < 0 || cell >= kCellCount) return;
  auto follow = [](int offset, int at, int page) {
    if (at < offset) return at;
    if (at >= offset + page) return at - page + 1;
    return offset;
  };
  SetViewOffsets(editor, follow(editor.view.x, CellX(cell), ColumnsShown(editor.view)),
                 follow(editor.view.y, CellY(cell), RowsShown(editor.view)));
}

int LogLevelErrors(Editor& editor) {
  const std::vector<LevelProblem> problems = CheckLevel(editor.document, editor.images);
  const int errors = ErrorCount(problems);
  editor.files.saveCheckNote =
      errors == 0 ? std::string()
                  : WithArgs(errors == 1 ? message::kOneErrorSaved : message::kErrorsSaved, {std::to_string(errors)});
  if (errors == 0) return 0;
  editor.log.Append("level check: " + std::to_string(errors) + (errors == 1 ? " error" : " errors") +
                    "; saved all the same");
  for (const LevelProblem& p : problems)
    if (p.severity == ProblemSeverity::Error) editor.log.Append(ProblemText(p));
  return errors;
}

}  // namespace quarrion
