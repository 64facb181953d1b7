#pragma once
// The level's wiring as lines on the map: from every object whose "target"
// names a level function to each cell that function's commands touch (the
// objects its messages go to, the cells of its set_ and kill_ commands), one
// colour per set; from an object whose target names another object straight
// to that object; and a short red stub with a cross for a target that names
// nothing. Read from the level alone, never changing it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editing/layer_visibility.h"
#include "model/level_model.h"
#include "tiles/picture.h"

namespace quarrion {

class LevelDocument;

// Which layers the map shows; an object of a hidden layer shows no lines,
// and neither do lines that end on one. All shown unless told otherwise.
enum class LinkKind {
  Message,  // vexlor.SendMessage to a named object
  Place,    // a set_ command's cell
  Kill,     // a kill_ command's cell
  Object,   // the target names an object, not a function
  Nothing,  // the target names neither
};

struct Connection {
  int from = -1;  // cell of the object whose target it is
  ObjectKind fromKind = ObjectKind::Stones;
  int to = -1;    // cell of the far end; -1 for Nothing
  LinkKind kind = LinkKind::Nothing;
  int set = -1;       // 0..3 for a function's command, -1 otherwise
  int function = -1;  // position in the function list
  int entry = -1;     // the function's command entry
};

// The named objects of a level, each name's first object in the order the
// writer visits them (actors, floors, stones, items, column by column), as
// the level check counts them. Views into the level's records: valid while
// those records are not changed.
class NamedObjects {
 public:
  struct Place {
    int cell = -1;
    ObjectKind kind = ObjectKind::Stones;
  };
  explicit NamedObjects(const LevelDocument& level);
  const Place* find(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, Place> places_;
};

// Whether an object's target calls a level function: its action is
// "callback", or it has no action and the target is a function's name.
// Returns the function's position (the last of that name, as the game keeps
// the one defined last), or -1.
int CalledFunction(const LevelDocument& level, const CellObject& object);

// A command's cell from its X and Y texts: whole or fractional decimal
// numbers, taken down to their cell; -1 when either is no number or the cell
// lies outside the level.
int CommandCell(const LevelDocument& level, std::string_view x, std::string_view y);

// Every connection of the objects inside the level size, object by object in
// the writer's order, each function's commands set by set. Only the sets the
// level file holds (setsUsed) count: the others never run.
std::vector<Connection> LevelConnections(const LevelDocument& level, const LayersShown& shown = {});
// The connections of a level kept from one paint to the next: found again
// only when the level has changed since (its revision), another level is
// asked for, or the shown layers differ. A paint of a large level would
// otherwise spend as long finding its thousands of lines as drawing them.
class ConnectionCache {
 public:
  const std::vector<Connection>& Of(const LevelDocument& level, const LayersShown& shown = {}) const;
  // The next Of finds them again (a tried copy may take the place of another).
  void Forget() const { level_ = nullptr; }

 private:
  mutable const LevelDocument* level_ = nullptr;
  mutable std::uint64_t revision_ = 0;
  mutable LayersShown shown_;
  mutable std::vector<Connection> lines_;
};

// The connections of one object.
std::vector<Connection> ConnectionsOf(const LevelDocument& level, ObjectKind kind, int cell,
                                      const LayersShown& shown = {});

// What the status bar says of the connections of the topmost object of the
// cell that has a target: "st-switch (3, 3) → opendoor: set 1: SendMessage
// door1 "openclose"; set 1: kill_stone (4, 4)". Sets are counted from 1 as
// the level check counts them. Empty when no object there has a target.
std::string ConnectionStatus(const LevelDocument& level, int cell, const LayersShown& shown = {});

// The colour of a function set's lines (0..3), of a line to an object named
// straight, and of a target that names nothing.
Pixel SetColour(int set);
constexpr Pixel kObjectLinkColour = Rgb(240, 240, 240);
constexpr Pixel kNoTargetColour = Rgb(230, 20, 20);

// Draws the connections over a block of columns x rows grid cells whose
// top-left cell (firstX, firstY) lies at pixel (0, 0) of target, each cell
// cellPixels wide: a two-pixel line from centre to centre with an arrowhead
// at the far end. Lines are clipped to the target, so ends outside the block
// are drawn towards.
void PaintConnectionsOver(const std::vector<Connection>& connections, Picture& target, int firstX, int firstY,
                          int cellPixels);

}  // namespace quarrion
