#include "editing/connections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <optional>

#include "editing/command_words.h"
#include "model/level_document.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

// The writer's order of the layers.
constexpr std::array<ObjectKind, kKindCount> kFileOrder = {ObjectKind::Actors, ObjectKind::Floors, ObjectKind::Stones,
                                                           ObjectKind::Items};
// Top layer first, as a click or the pointer finds a cell's object.
constexpr std::array<ObjectKind, kKindCount> kTopDown = {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones,
                                                         ObjectKind::Floors};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The cell column or row of a coordinate text ("12", "+3", "3.5", "4."), or
// -1 when it is no number or not in 0 .. limit - 1. Read here without
// converting the fraction: every paint with the connections shown reads
// thousands of them.
int CellCoordinate(std::string_view text, int limit) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int whole = 0;
  bool any = false, big = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    any = true;
    whole = whole * 10 + (text[i] - '0');
    if (whole > kGridSize) {
      big = true;
      whole = kGridSize;
    }
  }
  bool fraction = false;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && IsDigit(text[i]); ++i) fraction = any = true;
  if (!any || i != text.size()) return -1;
  // A negative coordinate lies outside, except minus zero ("-0", "-0.0").
  if (negative && (whole > 0 || big)) return -1;
  if (negative && fraction) {
    for (char c : text)
      if (c >= '1' && c <= '9') return -1;
  }
  return big || whole >= limit ? -1 : whole;
}

// What finding a level's connections looks up again and again.
struct Lookups {
  explicit Lookups(const LevelDocument& level) : names(level) {
    const FunctionList& list = level.functions();
    for (int f = 0; f < list.count(); ++f) functions[list.at(f).name.view()] = f;  // the last of a name wins
  }
  // As CalledFunction, from the map.
  int Called(const CellObject& object) const {
    const std::string_view target = object.attribute(kAttrTarget).view();
    const std::string_view action = object.attribute(kAttrAction).view();
    if (target.empty() || (action != "callback" && !action.empty())) return -1;
    const auto it = functions.find(target);
    return it == functions.end() ? -1 : it->second;
  }
  NamedObjects names;
  std::unordered_map<std::string_view, int> functions;
};

void FunctionConnections(const LevelDocument& level, const NamedObjects& names, const Connection& base,
                         const LayersShown& shown, std::vector<Connection>& out) {
  const LevelFunction& function = level.functions().at(base.function);
  const int sets = std::clamp(function.setsUsed, 0, kSetsPerFunction);
  for (int set = 0; set < sets; ++set)
    for (int slot = 0; slot < kSlotsPerSet; ++slot) {
      const int e = EntryIndex(slot, set);
      const auto i = static_cast<std::size_t>(e);
      const std::string_view command = function.command[i].view();
      if (command.empty()) continue;
      Connection c = base;
      c.set = set;
      c.entry = e;
      if (command == "vexlor.SendMessage") {
        const NamedObjects::Place* to = names.find(function.target[i].view());
        if (!to || !shown(to->kind)) continue;
        c.kind = LinkKind::Message;
        c.to = to->cell;
      } else if (StartsWith(command, "set_") || StartsWith(command, "kill_")) {
        const bool kill = StartsWith(command, "kill_");
        const auto kind = kill ? std::optional<ObjectKind>(ObjectKind::Stones)
                               : PlacedKind(command, function.target[i].view());
        if (kind && !shown(*kind)) continue;
        c.to = CommandCell(level, function.param1[i].view(), function.param2[i].view());
        if (c.to < 0) continue;
        c.kind = kill ? LinkKind::Kill : LinkKind::Place;
      } else {
        continue;  // not written, so it does nothing in the game
      }
      out.push_back(c);
    }
}

void ObjectConnections(const LevelDocument& level, const Lookups& lookups, ObjectKind kind, int cell,
                       const LayersShown& shown, std::vector<Connection>& out) {
  const NamedObjects& names = lookups.names;
  const CellObject& object = level.cell(kind, cell);
  if (object.empty() || !(object.attributeMask() & (1u << kAttrTarget)) || !shown(kind)) return;
  Connection base;
  base.from = cell;
  base.fromKind = kind;
  base.function = lookups.Called(object);
  if (base.function >= 0) {
    FunctionConnections(level, names, base, shown, out);
    return;
  }
  const NamedObjects::Place* to = names.find(object.attribute(kAttrTarget).view());
  if (to) {
    if (!shown(to->kind)) return;
    base.kind = LinkKind::Object;
    base.to = to->cell;
  }
  out.push_back(base);
}

// One command as the status bar tells it.
std::string CommandText(const LevelFunction& function, int e) {
  const auto i = static_cast<std::size_t>(e);
  const std::string_view command = function.command[i].view();
  std::string text = "set " + std::to_string(e % kSetsPerFunction + 1) + ": ";
  if (command == "vexlor.SendMessage") {
    text += "SendMessage " + std::string(function.target[i].view()) + " \"" + std::string(function.param1[i].view()) + "\"";
    if (!function.param2[i].empty()) text += " \"" + std::string(function.param2[i].view()) + "\"";
    return text;
  }
  text += std::string(command);
  if (StartsWith(command, "set_")) text += " " + std::string(function.target[i].view());
  return text + " (" + std::string(function.param1[i].view()) + ", " + std::string(function.param2[i].view()) + ")";
}

// --- drawing ---

// Cuts the segment to the rectangle [0, w) x [0, h); false when nothing is left.
bool Clip(double& x0, double& y0, double& x1, double& y1, double w, double h) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, w - 1 - x0, y0, h - 1 - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = ax;
  y0 = ay;
  return true;
}

// Two pixels wide, as the band lines are: each step along the longer axis
// sets its pixel and the next one across. Only what lies in the target is
// walked, the other coordinate in 16.16 fixed point: a paint of a large
// level draws thousands of these.
void Line(Picture& p, double fx0, double fy0, double fx1, double fy1, Pixel colour) {
  // One short of the last row and column: the second pixel of each step
  // stays inside.
  if (p.width < 2 || p.height < 2 || !Clip(fx0, fy0, fx1, fy1, p.width - 1, p.height - 1)) return;
  // Clipped, every coordinate is at least 0: adding a half rounds it.
  const int x0 = static_cast<int>(fx0 + 0.5), y0 = static_cast<int>(fy0 + 0.5);
  const int x1 = static_cast<int>(fx1 + 0.5), y1 = static_cast<int>(fy1 + 0.5);
  const int dx = x1 - x0, dy = y1 - y0;
  const bool flat = std::abs(dx) >= std::abs(dy);
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const int major0 = flat ? x0 : y0, minor0 = flat ? y0 : x0;
  const int majorStep = (flat ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t slope = steps == 0 ? 0 : (static_cast<std::int64_t>(flat ? dy : dx) << 16) / steps;
  const std::size_t w = static_cast<std::size_t>(p.width);
  Pixel* pixels = p.pixels.data();
  std::int64_t minor = (static_cast<std::int64_t>(minor0) << 16) + 0x8000;
  if (flat) {
    for (int i = 0, major = major0; i <= steps; ++i, major += majorStep, minor += slope) {
      Pixel* at = pixels + static_cast<std::size_t>(minor >> 16) * w + static_cast<std::size_t>(major);
      at[0] = colour;
      at[w] = colour;
    }
  } else {
    for (int i = 0, major = major0; i <= steps; ++i, major += majorStep, minor += slope) {
      Pixel* at = pixels + static_cast<std::size_t>(major) * w + static_cast<std::size_t>(minor >> 16);
      at[0] = colour;
      at[1] = colour;
    }
  }
}

}  // namespace

NamedObjects::NamedObjects(const LevelDocument& level) {
  const int width = std::clamp(level.levelw(), 0, kGridSize), height = std::clamp(level.levelh(), 0, kGridSize);
  for (ObjectKind kind : kFileOrder) {
    const std::vector<CellObject>& layer = level.layer(kind);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        const CellObject& object = layer[static_cast<std::size_t>(CellIndex(x, y))];
        if (object.empty() || !(object.attributeMask() & (1u << kAttrName))) continue;
        places_.try_emplace(object.attribute(kAttrName).view(), Place{CellIndex(x, y), kind});
      }
  }
}

const NamedObjects::Place* NamedObjects::find(std::string_view name) const {
  const auto it = places_.find(name);
  return it == places_.end() ? nullptr : &it->second;
}

int CalledFunction(const LevelDocument& level, const CellObject& object) {
  const std::string_view target = object.attribute(kAttrTarget).view();
  if (target.empty()) return -1;
  const std::string_view action = object.attribute(kAttrAction).view();
  if (action != "callback" && !action.empty()) return -1;
  // Of two functions of one name the game keeps the one defined last.
  const FunctionList& functions = level.functions();
  for (int f = functions.count() - 1; f >= 0; --f)
    if (functions.at(f).name.view() == target) return f;
  return -1;
}

int CommandCell(const LevelDocument& level, std::string_view x, std::string_view y) {
  const int cx = CellCoordinate(x, std::clamp(level.levelw(), 0, kGridSize));
  const int cy = CellCoordinate(y, std::clamp(level.levelh(), 0, kGridSize));
  return cx < 0 || cy < 0 ? -1 : CellIndex(cx, cy);
}

std::vector<Connection> LevelConnections(const LevelDocument& level, const LayersShown& shown) {
  std::vector<Connection> out;
  const Lookups lookups(level);
  const int width = std::clamp(level.levelw(), 0, kGridSize), height = std::clamp(level.levelh(), 0, kGridSize);
  for (ObjectKind kind : kFileOrder) {
    if (!shown(kind)) continue;
    const std::vector<CellObject>& layer = level.layer(kind);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        const int cell = CellIndex(x, y);
        if (layer[static_cast<std::size_t>(cell)].attributeMask() & (1u << kAttrTarget))
          ObjectConnections(level, lookups, kind, cell, shown, out);
      }
  }
  return out;
}

const std::vector<Connection>& ConnectionCache::Of(const LevelDocument& level, const LayersShown& shown) const {
  if (level_ != &level || revision_ != level.revision() || shown_.shown != shown.shown) {
    lines_ = LevelConnections(level, shown);
    level_ = &level;
    revision_ = level.revision();
    shown_ = shown;
  }
  return lines_;
}

std::vector<Connection> ConnectionsOf(const LevelDocument& level, ObjectKind kind, int cell, const LayersShown& shown) {
  std::vector<Connection> out;
  if (cell < 0 || cell >= kCellCount) return out;
  ObjectConnections(level, Lookups(level), kind, cell, shown, out);
  return out;
}

std::string ConnectionStatus(const LevelDocument& level, int cell, const LayersShown& shown) {
  if (cell < 0 || cell >= kCellCount) return {};
  for (ObjectKind kind : kTopDown) {
    const CellObject& object = level.cell(kind, cell);
    if (object.empty() || !shown(kind) || object.attribute(kAttrTarget).empty()) continue;
    const std::string_view target = object.attribute(kAttrTarget).view();
    std::string text = std::string(object.objectName.view()) + " " + CellText(cell) + " → " + std::string(target);
    const int function = CalledFunction(level, object);
    if (function >= 0) {
      // Every command the level file holds, also those whose far end is not there.
      const LevelFunction& f = level.functions().at(function);
      const int sets = std::clamp(f.setsUsed, 0, kSetsPerFunction);
      std::string commands;
      for (int set = 0; set < sets; ++set)
        for (int slot = 0; slot < kSlotsPerSet; ++slot) {
          const int e = EntryIndex(slot, set);
          const std::string_view command = f.command[static_cast<std::size_t>(e)].view();
          if (command != "vexlor.SendMessage" && !StartsWith(command, "set_") && !StartsWith(command, "kill_")) continue;
          commands += (commands.empty() ? "" : "; ") + CommandText(f, e);
        }
      return text + ": " + (commands.empty() ? std::string("no commands") : commands);
    }
    const std::vector<Connection> lines = ConnectionsOf(level, kind, cell, shown);
    if (lines.empty()) return text;  // its far end is on a hidden layer
    if (lines.front().kind == LinkKind::Nothing) return text + ": names no function or object";
    return text + " " + CellText(lines.front().to);
  }
  return {};
}

Pixel SetColour(int set) {
  static constexpr Pixel kColours[kSetsPerFunction] = {Rgb(255, 210, 0), Rgb(0, 200, 255), Rgb(120, 255, 80),
                                                       Rgb(255, 120, 210)};
  return kColours[static_cast<std::size_t>(std::clamp(set, 0, kSetsPerFunction - 1))];
}

void PaintConnectionsOver(const std::vector<Connection>& connections, Picture& target, int firstX, int firstY,
                          int cellPixels) {
  const double half = cellPixels / 2.0;
  auto centre = [&](int cell, double& x, double& y) {
    x = (CellX(cell) - firstX) * cellPixels + half;
    y = (CellY(cell) - firstY) * cellPixels + half;
  };
  const double w = target.width, h = target.height;
  const double arrow = std::max(4.0, cellPixels * 0.25);
  for (const Connection& c : connections) {
    double x0, y0;
    centre(c.from, x0, y0);
    if (c.kind == LinkKind::Nothing || c.to < 0) {
      // A short stub up and to the right, crossed at its end.
      const double s = cellPixels * 0.4, x1 = x0 + s, y1 = y0 - s, k = std::max(2.0, cellPixels * 0.12);
      if (x1 + k < 0 || y0 + k < 0 || x0 - k >= w || y1 - k >= h) continue;
      Line(target, x0, y0, x1, y1, kNoTargetColour);
      Line(target, x1 - k, y1 - k, x1 + k, y1 + k, kNoTargetColour);
      Line(target, x1 - k, y1 + k, x1 + k, y1 - k, kNoTargetColour);
      continue;
    }
    double x1, y1;
    centre(c.to, x1, y1);
    // Nothing of it can reach the target: most lines of a large level.
    if (std::max(x0, x1) + 2 < 0 || std::max(y0, y1) + 2 < 0 || std::min(x0, x1) - 2 >= w || std::min(y0, y1) - 2 >= h)
      continue;
    const Pixel colour = c.kind == LinkKind::Object ? kObjectLinkColour : SetColour(c.set);
    if (c.from == c.to) {
      // A command on the object's own cell: a small ring of the set's colour.
      const double r = cellPixels * 0.3;
      Line(target, x0 - r, y0, x0, y0 - r, colour);
      Line(target, x0, y0 - r, x0 + r, y0, colour);
      Line(target, x0 + r, y0, x0, y0 + r, colour);
      Line(target, x0, y0 + r, x0 - r, y0, colour);
      continue;
    }
    Line(target, x0, y0, x1, y1, colour);
    // The arrowhead only where its tip can show.
    if (x1 + arrow < 0 || y1 + arrow < 0 || x1 - arrow >= w || y1 - arrow >= h) continue;
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    // Two barbs from the tip, back along the line and out to either side.
    const double bx = x1 - ux * arrow, by = y1 - uy * arrow, side = arrow * 0.6;
    Line(target, x1, y1, bx - uy * side, by + ux * side, colour);
    Line(target, x1, y1, bx + uy * side, by - ux * side, colour);
  }
}

}  // namespace quarrion
