#include "editing/connections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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

// A coordinate as the game takes it: "12", "-1", "3.5"; nothing for other text.
std::optional<double> Coordinate(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  bool any = i > digits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    any = any || i > fraction;
  }
  if (!any || i != text.size() || i > 24) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

// The layer a set_ command places into: by its word, else by the object's prefix.
std::optional<ObjectKind> PlacedKind(std::string_view command, std::string_view object) {
  if (command == "set_floor") return ObjectKind::Floors;
  if (command == "set_stone") return ObjectKind::Stones;
  if (command == "set_item") return ObjectKind::Items;
  if (command == "set_actor") return ObjectKind::Actors;
  return KindFromPrefix(object);
}

void FunctionConnections(const LevelDocument& level, const NamedObjects& names, const Connection& base,
                         const ShownLayers& shown, std::vector<Connection>& out) {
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

void ObjectConnections(const LevelDocument& level, const NamedObjects& names, ObjectKind kind, int cell,
                       const ShownLayers& shown, std::vector<Connection>& out) {
  const CellObject& object = level.cell(kind, cell);
  if (object.empty() || !(object.attributeMask() & (1u << kAttrTarget)) || !shown(kind)) return;
  Connection base;
  base.from = cell;
  base.fromKind = kind;
  base.function = CalledFunction(level, object);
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

std::string CellText(int cell) { return "(" + std::to_string(CellX(cell)) + ", " + std::to_string(CellY(cell)) + ")"; }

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

inline void Put(Picture& p, int x, int y, Pixel colour) {
  if (x >= 0 && y >= 0 && x < p.width && y < p.height)
    p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)] = colour;
}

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
// sets its pixel and the next one across. Only what lies in the target is walked.
void Line(Picture& p, double fx0, double fy0, double fx1, double fy1, Pixel colour) {
  if (!Clip(fx0, fy0, fx1, fy1, p.width, p.height)) return;
  int x0 = static_cast<int>(std::lround(fx0)), y0 = static_cast<int>(std::lround(fy0));
  const int x1 = static_cast<int>(std::lround(fx1)), y1 = static_cast<int>(std::lround(fy1));
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool flat = dx >= -dy;
  int error = dx + dy;
  for (;;) {
    Put(p, x0, y0, colour);
    if (flat) Put(p, x0, y0 + 1, colour);
    else Put(p, x0 + 1, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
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
  const auto cx = Coordinate(x), cy = Coordinate(y);
  if (!cx || !cy || *cx < 0 || *cy < 0) return -1;
  const double width = std::clamp(level.levelw(), 0, kGridSize), height = std::clamp(level.levelh(), 0, kGridSize);
  if (*cx >= width || *cy >= height) return -1;
  return CellIndex(static_cast<int>(*cx), static_cast<int>(*cy));
}

std::vector<Connection> LevelConnections(const LevelDocument& level, const ShownLayers& shown) {
  std::vector<Connection> out;
  const NamedObjects names(level);
  const int width = std::clamp(level.levelw(), 0, kGridSize), height = std::clamp(level.levelh(), 0, kGridSize);
  for (ObjectKind kind : kFileOrder) {
    if (!shown(kind)) continue;
    const std::vector<CellObject>& layer = level.layer(kind);
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        const int cell = CellIndex(x, y);
        if (layer[static_cast<std::size_t>(cell)].attributeMask() & (1u << kAttrTarget))
          ObjectConnections(level, names, kind, cell, shown, out);
      }
  }
  return out;
}

std::vector<Connection> ConnectionsOf(const LevelDocument& level, ObjectKind kind, int cell, const ShownLayers& shown) {
  std::vector<Connection> out;
  if (cell < 0 || cell >= kCellCount) return out;
  ObjectConnections(level, NamedObjects(level), kind, cell, shown, out);
  return out;
}

std::string ConnectionStatus(const LevelDocument& level, int cell, const ShownLayers& shown) {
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
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    // Two barbs from the tip, back along the line and out to either side.
    const double bx = x1 - ux * arrow, by = y1 - uy * arrow, side = arrow * 0.6;
    Line(target, x1, y1, bx - uy * side, by + ux * side, colour);
    Line(target, x1, y1, bx + uy * side, by - ux * side, colour);
  }
}

}  // namespace quarrion
